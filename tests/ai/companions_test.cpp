#include "game/ai/followers/ai_minion.h"
#include "game/ai/followers/ai_minion_manager.h"
#include "game/ai/pets/pet_controller.h"
#include "game/ai/pets/pet_spawner.h"
#include "support/enemy_fixture.h"
#include "support/engine_fixture.h"

namespace {

using namespace game;
using support::IsNear;

class Companions : public support::EnemyTest {
 protected:
  /// Next to a guard who looks west from (13, 0, 0).
  void StartWithFollowersAt(const std::vector<float>& places) {
    StartWith({"spawnPos: {at: [13, 0, 0], yaw: -90}"});
    Spawn("AI_MinionManager: {}");
    for (const float x : places) {
      followers.push_back(Spawn(fmt::format("{{at: [{}, 0, 2], AI_Minion: }}", x))->GetComponent<AI_Minion>());
      followers.back()->Interact();
    }
  }

  std::vector<Ref<AI_Minion>> followers;
};

TEST_F(Companions, AnEnemyThatSeesTheChildTakesTheFollowerNearestToItself) {
  StartWithFollowersAt({10, 12});
  Child().SetPosition({10, 0, 0});
  driver.Wait(3);
  EXPECT_TRUE(followers[0]->IsFollowing());
  EXPECT_FALSE(followers[1]->IsFollowing());
  EXPECT_EQ(PoseOf(Body()), "Slip");
  EXPECT_FALSE(Sight().IsOn() || Hub().HasAttemptEnded() || AI_MinionManager::CaughtFollower());
}

TEST_F(Companions, AnyEnemyThatCatchesWhileAFollowerIsHeldTakesItInTheChildsPlace) {
  StartWithFollowersAt({10});
  driver.Content().Add("Waiting", R"({asset: State, state: Casual,
      Transitions: {Decision: {asset: CatchMinionDecision}, TrueState: AI/States/Catch}})");
  Body().GetComponent<FSM::BaseStateMachine>()->ChangeState(Content::Load<FSM::State>("Waiting"), false);
  driver.Wait(0.1);
  EXPECT_EQ(StateOf(Body()), AIStates::Casual);
  followers[0]->OnCaught();
  WaitFor(AIStates::Catch, 0.1);
  EXPECT_FALSE(Hub().HasAttemptEnded() || AI_MinionManager::CaughtFollower());
}

TEST_F(Companions, TheNextPetInTurnWaitsUntilItIsFreedAndThenFollows) {
  Do("set-pref petIndex int 3");
  driver.Content().Add("Pets/3", R"(
    PetController:
    BaseStateMachine: {character: Pet, initialState: AI/States/PetWait}
    NavAgent:
    SphereCollider: {isTrigger: true}
    Animator: {graph: {parameters: {animation: Int}, states: {Idle: }}})");
  Start();
  const auto spawner = Spawn("PetSpawner: {spawnPoints: {at: [4, 0, 0]}}");
  spawner->GetComponent<PetSpawner>()->SpawnPet();
  EXPECT_EQ(Do("pref petIndex")["value"], 0);
  const auto pet = spawner->GetComponentInChildren<PetController>();
  driver.Wait(2);
  EXPECT_THAT(pet->Object().Position(), IsNear({4, 0, 0}));

  pet->StartFiller();
  driver.Wait(2);
  EXPECT_EQ(pet->GetComponent<Animator>()->GetInt("animation"), 2);
  driver.Wait(2);
  EXPECT_THAT(pet->Object().Position(), IsNear(Flat(Hub().petFollow->Position()), 0.1f));
  EXPECT_EQ(pet->GetComponent<Animator>()->GetInt("animation"), 4);
}

}  // namespace
