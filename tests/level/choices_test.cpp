/*
 * Plays levels that stop the child with a question, at the item, at the target or at both, and
 * follows a right or wrong answer to the win or the loss. The fixture writes the level with its
 * questions, steers to the next question and taps an answer. Time freezes shortly after a question
 * opens, so the tests wait by the driver's clock.
 */
#include "game/level/options_controller.h"
#include "support/enemy_fixture.h"

namespace {

using namespace game;

class Choices : public support::EnemyTest {
 protected:
  /// The first answer is right, both at the item and at the target. `walkers` are the level's `wanderAI` records.
  void StartWithChoices(bool atItem, const std::string& walkers = "") {
    // Doubled braces come out as single ones, and only the bare {} are filled. The text put in is
    // not read again, so `walkers` is written with single braces; left empty, it gives an empty
    // list.
    Start(fmt::format(R"(
      taskType: OptionBased
      hasOptionOnCollect: {}
      hasOptionOnTarget: true
      collectableOptions: {{message: Which, option1: Pie, option2: Cake, correctOption: 1, failureTimeline: Lost}}
      targetOptions: {{message: How, option1: Ball, option2: Rock, correctOption: 1, failureTimeline: Lost, successTimeline: Won}})",
                      atItem),
          fmt::format(R"(
      LevelController: {{npcCharacters: Pipkin, wanderAI: [{}]}}
      children:
        Lost: {{from: Kits/CutScene, with: {{length: 1, then: OnLevelFail, cast: [Pipkin]}}}}
        Won: {{from: Kits/CutScene, with: {{length: 1, then: OnReactionComplete}}}})",
                      walkers));
  }

  void WalkToChoice() {
    // Steers straight ahead until the panel opens. It returns before the freeze, which one of the
    // tests relies on.
    Steer({0, 1}, [] { return (*OptionsController::instance)->IsOpen(); });
  }

  void Answer(int button, const char* question) {
    WalkToChoice();
    // Long enough for the freeze to have set in, which the next line checks.
    driver.Wait(1.5);
    EXPECT_EQ(Clock::TimeScale(), 0);
    EXPECT_THAT(Do("texts")["texts"], testing::Contains(question));
    // Buttons count from 0 and `correctOption` from 1, so button 0 is the right answer in these
    // levels.
    Do(fmt::format("tap OnClick_ChooseOption {}\nwait 0.5", button));
  }
};

TEST_F(Choices, TwoRightAnswersWinTheLevel) {
  StartWithChoices(true);
  Answer(0, "Which");
  Answer(0, "How");
  Do("until event GamePlay:SuccessPanel:*:Shown");
}

TEST_F(Choices, TheRightAnswerAtTheTargetEndsThePatrolsAsAThrowWould) {
  StartWithChoices(false,
                   "{characterType: Brumley, behaviourType: Patrol, spawnPos: {at: [10, 0, 0]}, "
                   "points: [{at: [10, 0, 3]}, {at: [13, 0, 3]}]}");
  Answer(0, "How");
  Do("until event GamePlay:SuccessPanel:*:Shown");
  EXPECT_EQ(StateOf(Body()), AIStates::Cry);
}

TEST_F(Choices, AWrongAnswerAtTheItemLosesWithoutTakingIt) {
  StartWithChoices(true);
  // Counting begins here, so this must stand before the answer.
  const int& taken = Count(LevelsManager::PlayerCollectEvent);
  Answer(1, "Which");
  Do("until event *FailPanel*Shown");
  EXPECT_EQ(taken, 0);
}

TEST_F(Choices, AWrongAnswerAtTheTargetLosesAndAReviveAsksAgain) {
  StartWithChoices(false);
  Answer(1, "How");
  Do("until button OnClickReviveButton\ntap OnClickReviveButton\nwatch-ad");
  // After the revive the same question must open and freeze time once more; only then is the right
  // answer tapped.
  driver.Until([] { return Clock::TimeScale() == 0 && (*OptionsController::instance)->IsOpen(); }, 10, "the question");
  Do("wait 1\ntap OnClick_ChooseOption 0\nuntil event GamePlay:SuccessPanel:*:Shown");
}

TEST_F(Choices, AnAnswerBeforeTheFreezeLeavesTheTimeRunning) {
  StartWithChoices(true);
  WalkToChoice();
  // The tap comes after the panel opens but before time stands still. A freeze still to come would
  // show as a scale of 0 a second later.
  Do("wait 0.55\ntap OnClick_ChooseOption 0\nwait 1");
  EXPECT_EQ(Clock::TimeScale(), 1);
}

}  // namespace
