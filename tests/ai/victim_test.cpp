/*
 * Plays levels with victims in them and checks what they do when the player picks up the item or
 * hits them with it: react, hand over to a pursuer, or wait while a cut scene plays. The level
 * tests build a scene from YAML, act through the enemy fixture and then read states, positions,
 * clips and the level's event counts. Two further tests look at the content itself, namely whether
 * clips, voices and seats fit the bodies that use them.
 */
#include "game/ai/target_ai.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/sound/voice_over_manager.h"
#include "support/enemy_fixture.h"
#include "support/engine_fixture.h"

namespace {

using namespace game;
using support::IsNear;
using testing::SizeIs;

class Victims : public support::EnemyTest {
 protected:
  // Dereferences what Find returns, so the name has to exist in the current level. A path such as
  // Grumba/HandL reaches into a child.
  static SceneObject& Named(std::string_view name) { return *Hub().curLevel->Object().Find(name); }
  static std::string_view ClipIn(const char* slot) {
    return Named("Victim").GetComponent<Animator>()->Clips()[slot]->Name();
  }
};

TEST_F(Victims, AVictimLeavesItsSeatToReactTellsTheLevelOnceAndPlaysItsFurtherClipsInTurn) {
  Start("isReactiveTask: true", R"(
    children:
      Stain: {active: false}
      Victim:
        from: Kits/Target
        with: {seat: Sofa, reaction: Bonk}
        at: [1, 0, 11]
        yaw: 180
        TargetAI: {reactionProps: Stain, furtherAnimations: [Clips/Grown/GetUp, Clips/Grown/Laugh]}
      Second: {from: Kits/Target, at: [3, 0, 11], with: {who: Nurse}, TargetAI: {mainCharacter: false}})");
  // References, not copies, so that the waits and checks below read the counts as they grow.
  const int &hits = Count(LevelsManager::TargetReached), &reactions = Count(LevelsManager::ReactionComplete);
  SceneObject& victim = Named("Victim");
  EXPECT_TRUE(victim.Find("Cup")->IsActive());
  EXPECT_GT(victim.Find("Hips")->Position().z, 10.5f);

  TakeTheItemAndThrowIt();
  driver.Until([&] { return hits == 1; }, 5, "the hit");
  EXPECT_TRUE(Named("Stain").IsActive());
  EXPECT_TRUE(SoundManager::Instance().npcSounds->IsPlaying());
  // The two waits close in on the end of the reaction: it is still running 3.5 seconds after the
  // hit and has been reported by 3.8. In between the hips have moved from beyond 10.5 to about
  // 10.1, towards -z, where a yaw of 180 faces.
  driver.Wait(3.5);
  EXPECT_EQ(reactions, 0);
  EXPECT_FALSE(victim.Find("Cup")->IsActive());
  EXPECT_NEAR(victim.Find("Hips")->Position().z, 10.1f, 0.1f);
  driver.Wait(0.3);
  EXPECT_EQ(reactions, 1);
  EXPECT_EQ(ClipIn("Further"), "GetUp");
  driver.Wait(5);
  EXPECT_EQ(ClipIn("Further"), "Laugh");
  // Still one, although a further clip has followed and a second target stands in the level, which
  // is marked as not being the main character.
  EXPECT_EQ(reactions, 1);
}

TEST_F(Victims, AnOnlookerReactsToThePickUpAndAVictimHandsOverToItsPursuer) {
  Start("{}", R"(
    LevelController: {AI: Chaser}
    children:
      Onlooker: {from: Kits/Target, at: [3, 0, 3], TargetAI: {isTarget: false}}
      Victim: {from: Kits/Target, at: [-5, 0, 3], TargetAI: {pursueAfter: true, pursueAI: Chaser}}
      Patient: {from: Kits/Target, at: [-8, 0, 3], TargetAI: {pursueAfter: true, pursueTaskIndex: 1, pursueAI: Chaser}}
      Chaser: {from: AI/Characters/Grumba/Pursuit, active: false})");
  const int& reactions = Count(LevelsManager::ReactionComplete);
  // The pick-up alone sets off the onlooker and the victim. The patient names the same pursuer but
  // has a pursueTaskIndex of 1, so it has to be there still, and the chaser must appear at -5, the
  // victim's place, and not at -8.
  WalkTo(3);
  EXPECT_EQ(StateOf(Named("Onlooker")), AIStates::Reaction);
  EXPECT_FALSE(Named("Victim").IsActive());
  EXPECT_TRUE(Named("Patient").IsActive());
  EXPECT_THAT(Body().Position(), IsNear({-5, 0, 3}, 1));
  WaitFor(AIStates::Catch);
  driver.Wait(2.5);
  EXPECT_EQ(reactions, 0);
}

TEST_F(Victims, ACutSceneStandsInForTheReactionAndItsCharactersAreHandedTheirProps) {
  Start("{hasCutScene: true, reactionPlayable: Film}", R"(
    LevelController: {npcCharacters: [Grumba]}
    InsideNPCReference: [{type: Brumley, npcBonesArray: {Head: Hat}}, {type: Grumba, npcBonesArray: {HandL: Wand}}]
    children:
      Film: {active: false, TimelinePlayer: {timeline: {length: 5}}}
      Hat: {}
      Wand: {at: 3, scale: 2}
      Victim: {from: Kits/Target, at: [1, 0, 11]})");
  // Only Grumba is among the level's characters. The hat is meant for Brumley, so it stays a child
  // of the level, while the wand moves from its own place to Grumba's hand.
  EXPECT_EQ(Named("Hat").Parent(), &Hub().curLevel->Object());
  EXPECT_THAT(Named("Wand").Position(), IsNear(Named("Grumba/HandL").Position()));
  const int& hits = Count(LevelsManager::TargetReached);
  TakeTheItemAndThrowIt();
  driver.Until([&] { return hits == 1; }, 5, "the hit");
  // Well within the five seconds of the film, so a victim that played its own reaction as well
  // would be caught here.
  driver.Wait(0.5);
  EXPECT_EQ(StateOf(Named("Victim")), AIStates::Task);
}

TEST_F(Victims, OnlyListedCharactersSpeakAndOnlyInStatesThatHaveALine) {
  Start();
  VoiceOverManager& voices = *Hub().Voices;
  const AudioSource& channel = *SoundManager::Instance().npcSounds;
  voices.characterList = {AICharacters::Nurse};
  voices.Init();
  // The two calls that must stay silent come first, since a channel that is already playing could
  // not show that they did nothing. Grumba is not listed, and Nurse is listed but has no line for
  // Patrol.
  voices.PlayNPCVoiceOver(AICharacters::Grumba, AIStates::Chase);
  voices.PlayNPCVoiceOver(AICharacters::Nurse, AIStates::Patrol);
  EXPECT_FALSE(channel.IsPlaying());
  voices.PlayNPCVoiceOver(AICharacters::Nurse, AIStates::Chase);
  EXPECT_TRUE(channel.IsPlaying());
}

using VictimKit = support::EngineTest;

// Clips are swapped in while the game runs, so checking the content does not try them on a body.
TEST_F(VictimKit, EveryPastimeAndReactionHasItsVoiceAndFitsTheBody) {
  for (const auto& [parameter, library] : {std::pair{"doing", "Clips/Busy/"}, {"reaction", "Clips/Reactions/"}}) {
    for (const std::string& clip : content.Names(library + std::string("*"))) {
      // The kit wants the bare name, so the folder is cut off: "Clips/Busy/Doze" gives "doing:
      // Doze".
      const auto target = Spawn<TargetAI>(fmt::format("{{from: Kits/Target, with: {{who: Nurse, {}: {}}}}}", parameter,
                                                      clip.substr(std::strlen(library))));
      // Each clip is put into the same slot in turn, which is what tries it on this character's
      // body.
      for (const Ref<Clip>& used : {target->taskAnimations[0], target->endReactionAnim, target->furtherAnimations[0]})
        target->GetComponent<Animator>()->Override("Task", used);
      // A voice may outlast its clip by less than half a second: a clip of 3 seconds takes a voice
      // of up to 3.5.
      EXPECT_LT(target->reactionClip->Length(), target->endReactionAnim->length + 0.5f) << clip;
      EXPECT_THAT(target->endReactionAnim->Events(), SizeIs(1)) << clip << " must leave the seat";
    }
  }
}

}  // namespace

// A seat clip played plainly, by a character placed where the seat is, sits it where a victim of that seat sits.
TEST_F(Victims, ASeatClipSeatsAPlainCharacterJustAsItSeatsAVictim) {
  Start("{}", R"(
    children:
      StoolVictim: {from: Kits/Target, at: [0, 0, 11], yaw: 180, with: {who: Brumley, doing: Doze, seat: Stool}}
      StoolPlain: {from: Characters/Brumley, at: [2, 0, 11], yaw: 180, Animator: {graph: none, clip: {from: [Clips/Busy/Doze, Clips/Seats/Stool]}}}
      SofaVictim: {from: Kits/Target, at: [4, 0, 11], yaw: 180, with: {who: Grumba, doing: Knit, seat: Sofa}}
      SofaPlain: {from: Characters/Grumba, at: [6, 0, 11], yaw: 180, Animator: {graph: none, clip: {from: [Clips/Busy/Knit, Clips/Seats/Sofa]}}})");
  driver.Wait(1);
  // The number is how far the plain character stands to the right of its victim, 0 to 2 for the
  // stool and 4 to 6 for the sofa. Shifted by it, the hips have to agree in height and depth too.
  for (const auto& [victim, plain, x] :
       {std::tuple{"StoolVictim", "StoolPlain", 2.0f}, {"SofaVictim", "SofaPlain", 2.0f}}) {
    SCOPED_TRACE(plain);
    const Vec3 seated = Named(victim).Find("Hips")->Position() + Vec3(x, 0, 0);
    EXPECT_THAT(Named(plain).Find("Hips")->Position(), IsNear(seated, 0.03f));
    // Equal hips alone would also pass if both characters stood upright, so the leg is checked for
    // a real bend.
    const SceneObject& knee = *Named(plain).Find("ShinR");
    EXPECT_GT(knee.Position().y, Named(plain).Find("FootR")->Position().y + 0.1f);
    EXPECT_LT(knee.Position().z, Named(plain).Find("ThighR")->Position().z - 0.15f);  // Bent forward, towards -z.
  }
}
