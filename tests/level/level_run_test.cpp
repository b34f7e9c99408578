/*
 * Covers the run of a level from the events behind it to whole levels played by the driver:
 * crafting, intro, floor pads, minigames, fading walls and the registry of named objects. Most
 * tests describe a small level in text, start it, steer or play to a point, and read the state of
 * the hub, the level or the scene. Counters are attached before the step they are to watch. Loops
 * that start several levels quit each one before the next.
 */
#include "engine/render/renderer.h"
#include "engine/ui/controls/button.h"
#include "game/level/cutscenes/references.h"
#include "game/minigames/mini_game.h"
#include "game/player/contacts/collectable.h"
#include "game/player/pads/floor_power_up.h"
#include "game/player/powerups/catalogue/powerup_manager.h"
#include "game/ui/ui_manager.h"
#include "support/arena_fixture.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;

using Bus = support::EngineTest;

TEST_F(Bus, EachStateRaisesAnEventOfItsOwnOrNone) {
  using Hub = LevelsManager;
  // Collects the number of each event as it is raised. The numbers follow the list below, so a
  // full run must read 0, 1, 2 and so on.
  std::vector<int> raised;
  int number = 0;
  // In the order of the states.
  for (Event<>* event : {&Hub::PlayerCollectEvent,
                         &Hub::PlayerThrowEvent,
                         &Hub::LevelCompleted,
                         &Hub::LevelFail,
                         &Hub::TargetReached,
                         &Hub::ReactionStart,
                         &Hub::ReactionComplete,
                         &Hub::StartLevel,
                         &Hub::StartIntro,
                         &Hub::NextTask,
                         &Hub::PlayerDetected,
                         &Hub::PowerUpActivated,
                         &Hub::EnemySmash,
                         &Hub::HulkIntroStart,
                         &Hub::HulkIntroEnd,
                         &Hub::ShowOptions,
                         &Hub::Revive,
                         &Hub::PlayerInteractedEnvStart,
                         &Hub::PlayerInteractedEnvEnd,
                         &Hub::DoRideInteraction,
                         &Hub::VictoryStart,
                         &Hub::VictoryComplete,
                         &Hub::TapToPlayEvent,
                         &Hub::PowerupSelected,
                         &Hub::CraftingEvent,
                         &Hub::CraftCutSceneEnd,
                         &Hub::CraftCutSceneStart,
                         &Hub::MiniGameStart,
                         &Hub::MiniGameEnd}) {
    // The number is copied into the callback as it is added; a reference to the counter would give
    // the final count every time.
    event->Add([&raised, index = number++] { raised.push_back(index); });
  }
  // Goes one below zero to include a state that is no index. These are 33 states for 29 events, so
  // the others must raise nothing.
  for (int state = -1; state <= 31; ++state) Hub::NotifySubscribers(static_cast<GameStates>(state));
  // Stops here on a wrong count, as the loop below reads the list by index. Equal length and order
  // together mean that no event came twice.
  ASSERT_EQ(std::ssize(raised), number);
  for (int i = 0; i < number; ++i) EXPECT_EQ(raised[i], i);
}

// A minigame that only records what is called on it. It never reports its own end, so the test has
// to do that.
struct ToyRun : MiniGame {
  void StartGame() override { calls += "start "; }
  void EndGame() override { calls += "end"; }

  std::string calls;
};
// Lets the level text below name `ToyRun` as a component.
const Registered<ToyRun> registered;

using LevelRun = support::ArenaTest;

TEST_F(LevelRun, AFailCannotFollowASuccess) {
  Start();
  const int& fails = Count(LevelsManager::LevelFail);
  Do("play win");
  // The level is already won, so this late fail must not reach those who listen for it.
  LevelsManager::NotifySubscribers(GameStates::Fail);
  EXPECT_EQ(fails, 0);
}

TEST_F(LevelRun, ACraftingLevelOffersEveryTaskAndLeadsThroughTheStepsOfTheOneThatIsTaken) {
  // Two tasks are on offer at once. The second lies straight ahead and has two steps, the first of
  // which ends in a one-second cutscene; the other task lies off to the left.
  Start("{}", R"(
LevelController:
  isCrafting: true
  tasks:
    - {from: Arena/Pie, collectObject: {at: [-4, 0, 9]}, collectString: Grab the far pie!}
    - from: Arena/Pie
      collectString: Grab the near pie!
      craft: [{objectType: Glue, collectObject: {at: [0, 0, 5]}, hasCutscene: true, interactScene: Mixing}, {objectType: Feather, collectObject: {at: [3, 0, 5]}}]
children:
  Mixing: {from: Kits/CutScene, with: {length: 1, then: OnCraftCutSceneComplete}}
)");
  // One item for each task: the second step of the near pie is not on offer yet.
  EXPECT_EQ(FindComponents<Collectable>().size(), 2u);
  Do("wait 1.2");
  EXPECT_EQ(UIManager::Instance().nextTaskDescription->text,
            "Grab the near pie!");  // The last task's, until one is taken.
  Steer({0, 1}, [] { return !Child().IsActive(); });
  // A reference, so that later checks see how far the steps have come.
  Throwables& task = Hub().curLevel->CurTaskObj();
  EXPECT_EQ(Hub().curLevel->curTaskIndex, 1);
  EXPECT_EQ(task.curCraftIndex, 0);
  EXPECT_THAT(FindComponents<Collectable>(), testing::IsEmpty());

  // Lets the cutscene run out, so that the fail falls in the second step.
  Do("wait 1.2");
  LevelsManager::NotifySubscribers(GameStates::Fail);
  Do("wait 1");
  // A lost level must not put out the item of the next step; it has to wait for the revive.
  EXPECT_FALSE(task.craft[1].collectObject->IsActive());
  LevelsManager::NotifySubscribers(GameStates::Revive);
  Do("play win");
  // Both steps are done: the index has gone one past the last.
  EXPECT_EQ(task.curCraftIndex, 2);
}

TEST_F(LevelRun, AnIntroTimelineBindsItsCastAndGivesTimeBackWhenItIsFastForwardedOrSkipped) {
  // The first round lets the intro run fast to its end, the second cuts it short. Both must leave
  // time at its normal pace and start the level once.
  for (const bool skipped : {false, true}) {
    Start("{}", R"(
LevelController: {hasIntroCinematics: true, introPlayable: Intro, npcCharacters: Grumba}
children:
  Intro: {from: Kits/CutScene, with: {length: 6, then: OnIntroComplete, cast: [Grumba]}}
)");
    // Attached while the intro still runs, before the level proper starts.
    const int& starts = Count(LevelsManager::StartLevel);
    const Ref<SceneObject> actor = References::Instance().GetReference("Grumba");
    EXPECT_TRUE(actor->IsActive());
    EXPECT_FALSE(Child().IsActive());

    // The state is asked for in the same call as the tap, while the intro is still running fast.
    EXPECT_GT(Do("tap OnClickFastForwardBtn\nstate")["timeScale"], 1);
    if (skipped) Do("until button OnClickSkipBtn 2\ntap OnClickSkipBtn");  // It shows once 5 s of it have run.
    EXPECT_EQ(Do("wait 3\nstate")["timeScale"], 1);
    EXPECT_EQ(starts, 1);
    // The cast was there for the intro alone, and both buttons must go with it.
    EXPECT_FALSE(actor->IsActive() || Hub().fastForwardBtn->Object().IsActive() ||
                 UIManager::Instance().skipBtn->IsActive());
    EXPECT_THAT(driver.Events().sent, Contains("GamePlay:Prank:Chapter1:Level1:Start").Times(1));
    Do("quit");
  }
}

TEST_F(LevelRun, FloorPadsOfferTheDisguisesAlwaysOtherKindsOnlyWhileLockedAndNeverTheKindChosen) {
  // Added before the level starts, as the pads on offer depend on it. Plunger and Hop are
  // unlocked, and Sprint is listed without a status.
  driver.Content().Add("Powerups Status", R"(
asset: PowerupsStatus_SO
powerUps: [{type: Plunger, powerupStatus: Unlocked}, {type: Hop, powerupStatus: Unlocked}, {type: Sprint}]
)");
  Start("{}", R"(
LevelController:
  rewardPowerUps:
    - {powerUp: Plunger, spawnPosition: {at: [-6, 0, -4]}}
    - {powerUp: Box, spawnPosition: {at: [-2, 0, -4]}}
    - {powerUp: Hop, spawnPosition: {at: [2, 0, -4]}}
    - {powerUp: Sprint, spawnPosition: {at: [6, 0, -4]}}
)");
  const auto offered = [] {
    std::vector<PowerUps> kinds;
    for (const Ref<FloorPowerUp>& pad : Hub().curLevel->activeFloorPowers) kinds.push_back(pad->PowerUpAssigned());
    return kinds;
  };
  // Hop drops out because it is unlocked. Plunger is unlocked as well and stays, and Sprint is
  // still to be won.
  EXPECT_THAT(offered(), ElementsAre(PowerUps::Plunger, PowerUps::Box, PowerUps::Sprint));

  for (const PowerUps chosen : {PowerUps::Box, PowerUps::Sprint}) {
    PowerupManager::Instance().SetCurrentPowerup(chosen);
    // Lays the pads out anew for the kind chosen. Once Sprint is chosen, Box must come back, so
    // the count is 2 both times.
    Hub().curLevel->SetPowerUps();
    EXPECT_THAT(offered(), testing::Not(Contains(chosen)));
    EXPECT_EQ(offered().size(), 2u);
  }
}

TEST_F(LevelRun, TheLevelGoesOnAfterAMinigameAtEachPlacement) {
  // The placement, the type of the task, and the calls the minigame should have seen by the time
  // the level is won. At the end of a level it is started but `EndGame` is not called.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"Start", "Throw", "start end"}, {"Middle", "MiniGame", "start end"}, {"End", "MiniGame", "start "}};
  for (const auto& [placement, type, calls] : cases) {
    SCOPED_TRACE(placement);
    Start(fmt::format("taskType: {}", type), fmt::format(R"(
LevelController: {{minigameType: Karting, minigamePlace: {}, MiniGameObject: Run, miniPropPosition: {{at: [3, 0, 3]}}, playerNewPosition: {{at: [5, 0, 0]}}}}
children:
  Run: {{active: false, ToyRun: }}
)",
                                                         placement));
    // Looks among hidden objects too, since the level text leaves the minigame switched off.
    const Ref<ToyRun> run = FindComponent<ToyRun>(Include::Hidden);
    Do("play for 10");
    EXPECT_FALSE(Child().IsActive());
    // Stands in for the player finishing the minigame; the level must then be able to go on to its
    // win.
    LevelsManager::NotifySubscribers(GameStates::MiniGameComplete);
    Do("play win 30");
    EXPECT_EQ(run->calls, calls);
    EXPECT_FALSE(run->Object().IsActive());
    // The win moved the saved level on, so it is set back for the next placement.
    Do("quit\nset-pref levelNo int 1");
  }
}

TEST_F(LevelRun, AWallFadesWhileItHidesTheChildAndItsPropsComeBackLast) {
  Start();
  const Ref<SceneObject> wall = Spawn(R"(
{from: Kits/Obstacle, with: {model: Models/Bookshelf, size: [2, 3, .2]}, at: [0, 0, -1], children: {Clock: },
 WallTransparency: {transparencyDistance: 20, wallLayer: Obstacles, wallProps: Clock}})");
  // Follows the wall's material, so later reads show the fade as it goes on.
  const Material& look = wall->GetComponent<Renderer>()->GetMaterial();
  Do("wait 0.2");
  // The prop is gone well before the wall has finished fading.
  EXPECT_FALSE(wall->Find("Clock")->IsActive());
  Do("wait 1");
  EXPECT_FLOAT_EQ(look.opacity, 0.3f);

  Steer({1, 0}, [&] { return look.opacity > 0.5f; });
  // The wall is more than half back and the prop still waits, so it cannot hang in front of a wall
  // that is barely there.
  EXPECT_FALSE(wall->Find("Clock")->IsActive());
  Do("wait 1");
  EXPECT_EQ(look.opacity, 1);
  EXPECT_TRUE(wall->Find("Clock")->IsActive());
}

using Registry = support::EngineTest;

TEST_F(Registry, KnowsOnlyItsOwnNamesAndALayoutFillsThemIn) {
  // The registry lists Duck and Book. The layout below offers Duck and Wand, so Duck is filled in
  // and Wand, which is not on the list, stays unknown.
  References& registry = *Spawn<References>("References: {references: [Duck, Book]}");
  registry.Init();
  const Ref<SceneObject> layout =
      Spawn("EnvReferences: {type: Zoo, references: [{name: Duck, gameObject: .}, {name: Wand, gameObject: .}]}");
  Frames();
  EXPECT_EQ(registry.GetReference("Duck")->name, "Zoo");
  EXPECT_FALSE(registry.GetReference("Wand"));

  registry.SetReference(ReferenceNames::Book, layout);
  // A reference that was set is not found by its name until `Init` has run again.
  EXPECT_FALSE(registry.GetReference("Book"));
  registry.Init();
  EXPECT_EQ(registry.GetReference("Book"), layout);

  Spawn("EnvironmentTest: {levelEnvironment: {environment: LivingKitchen}}");
  Frames();
  // This layout's name is expected in the error log, and its fridge must stand in the scene all
  // the same.
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Environment/Day/LivingKitchen"));
  EXPECT_TRUE(FindObject("Fridge"));
}

}  // namespace
}  // namespace game
