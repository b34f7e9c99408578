/*
 * Plays through what companion animals and pets do beside the child: following, being taken by
 * guards, and leaving their cages. Scenes are spelled out as text and spawned, then the driver
 * lets game time pass and the tests read states, poses and positions.
 */
#include "game/ai/followers/ai_minion.h"
#include "game/ai/followers/ai_minion_manager.h"
#include "game/ai/pets/pet_controller.h"
#include "game/ai/pets/pet_spawner.h"
#include "game/services/ads/ads_manager.h"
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
    Instantiate("Companions/Herd", Child());
    // The places are x coordinates on the line z = 2, and followers keeps their order, so
    // followers[1] belongs to the second.
    for (const float x : places) {
      followers.push_back(Instantiate("AI_MinionPets/Dog", {x, 0, 2})->GetComponent<AI_Minion>());
      followers.back()->Interact(followers.back()->Object());  // It stays where it is.
    }
  }

  std::vector<Ref<AI_Minion>> followers;
};

// The guard at x = 13 is 2.2 metres from the follower at 12 and 3.6 from the one at 10, while the
// child is nearer to the latter. Losing the second therefore shows that the distance is measured
// from the guard.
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
  // The way to Catch leads through the decision under test, so the state must hold until a
  // follower is caught.
  driver.Content().Add("Waiting", R"({asset: State, state: Casual,
      Transitions: {Decision: {asset: CatchMinionDecision}, TrueState: AI/States/Catch}})");
  Body().GetComponent<FSM::BaseStateMachine>()->ChangeState(Content::Load<FSM::State>("Waiting"), false);
  driver.Wait(0.1);
  EXPECT_EQ(StateOf(Body()), AIStates::Casual);
  followers[0]->OnCaught();
  WaitFor(AIStates::Catch, 0.1);
  EXPECT_FALSE(Hub().HasAttemptEnded() || AI_MinionManager::CaughtFollower());
}

TEST_F(Companions, AVideoFreesTheNextPetInTurnWhichThenFollows) {
  // From 3 the stored index goes round to 0 when the pet is spawned.
  Do("set-pref petIndex int 3");
  Start();
  const auto spawner = Spawn("PetSpawner: {spawnPoints: {at: [0, 0, -2]}}");
  spawner->GetComponent<PetSpawner>()->SpawnPet();
  EXPECT_EQ(Do("pref petIndex")["value"], 0);
  const auto pet = spawner->GetComponentInChildren<PetController>();
  AdsManager::Instance();
  driver.Wait(12);  // For a video to load.
  // A reward of another kind must leave the cage shut.
  AdsManager::rewardUser.Raise(RewardsType::FreeGems);
  EXPECT_TRUE(pet->cage->IsActive());

  WalkTo(-1.5f);
  Do("until event Pet:Level1:WatchAd\nwatch-ad\nuntil event Pet:Level1:RewardClaim");
  EXPECT_FALSE(pet->cage->IsActive());
  WalkTo(-6);
  driver.Wait(2);
  EXPECT_THAT(pet->Object().Position(), IsNear(Flat(Hub().petFollow->Position()), 0.15f));
  EXPECT_EQ(PoseOf(pet->Object()), "Dawdle");
}

// Of the four spots only the one at x = 4 is to be left; the one half a metre from the origin
// goes, and so do the two at z = 3.5 and 6.
TEST_F(Companions, NoPetWaitsWhereTheChildStartsOrHasToGo) {
  driver.Content().Add("Layouts/Livingroom", R"(
    PetSpawner: {spawnPoints: [{at: [0.5, 0, 0]}, {at: [0, 0, 3.5]}, {at: [1, 0, 6]}, {at: [4, 0, 0]}]}
    children: {Floor: {layer: Ground, NavSurface: {}, BoxCollider: {center: [0, -0.5, 0], size: [20, 1, 20]}}})");
  Start("{}", "LevelController: {levelEnvironment: {environment: Livingroom}}");
  const std::vector<Ref<Transform>>& spots = FindComponent<PetSpawner>()->spawnPoints;
  ASSERT_EQ(spots.size(), 1);
  EXPECT_EQ(spots[0]->Position().x, 4);
}

TEST_F(Companions, ACageOpensWithItsItemAndTheHerdFollowsThroughADoor) {
  // The walls are 6 wide around x = -3.7 and 3.7, which leaves a gap from -0.7 to 0.7 for the
  // gate.
  Start("{triggerObject: {at: [20, 0, 0]}}", R"(
    LevelController: {minionSpawner: Herd}
    children:
      Herd:
        from: Companions/Spawner
        AI_MinionSpawner:
          minionInfo:
            - {type: Panda, minionInitialData: {at: [0, 0, -2]}, cageInfo: {enableCage: true, requiredItem: Pie}}
            - {type: Cow}
            - {type: Goat, minionInitialData: {at: [0.5, 0, 2]}}
      Wall$x: {each: {x: [-3.7, 3.7]}, at: [$x, 0, 6], layer: Obstacles, BoxCollider: {size: [6, 4, 0.3]}}
      Gate: {from: Props/Door, at: [-0.7, 0, 6]})");
  const auto herd = FindComponents<AI_Minion>();
  ASSERT_EQ(herd.size(), 2);
  WalkTo(-1.1f);
  driver.Wait(0.5);
  EXPECT_THAT(Do("texts")["texts"], testing::Contains("Need Pie to unlock."));

  // The first visit to the cage only brings up the request; after the walk to 3 the second visit
  // is made with the pie.
  WalkTo(3);
  WalkTo(-1.1f);
  driver.Wait(2);
  EXPECT_FLOAT_EQ((*AI_MinionManager::instance)->Object().LocalScale().x, 0.5f);
  WalkTo(10);
  driver.Wait(2);
  EXPECT_GT(Angle(FindObject("Leaf")->Rotation(), Quat()), 45);
  for (const auto& animal : herd) {
    EXPECT_TRUE(animal->IsFollowing());
    EXPECT_LT(glm::distance(animal->Object().Position(), Child().Position()), 1.4f) << animal->DebugName();
  }
}

TEST_F(Companions, AnUnlockPropTellsOfItsItem) {
  Start();
  Instantiate("Companions/Herd", Child());
  // The cage stands nine metres off, so the text comes from the prop and not from getting near the
  // cage.
  const auto prop = Spawn(R"({layer: Follower, SphereCollider: {isTrigger: true},
      Prop_CageUnlockItem: {itemType: Pie, associatedCage: {from: Companions/Cage, at: [9, 0, 0]}}})");
  driver.Wait(0.5);
  EXPECT_THAT(Do("texts")["texts"], testing::Contains("Pie is Collected"));
  EXPECT_FALSE(prop->GetComponent<Collider>()->IsEnabled());
}

TEST_F(Companions, AnAnimalThatALevelHoldsIsFreedByTheEndOfACraftScene) {
  Start();
  Instantiate("Companions/Herd", Child());
  const auto cat = Spawn(R"(
    from: AI_MinionPets/Cat
    at: [4, 0, 0]
    AI_Minion: {initializeOnStart: true, hasCustomUnCageEvent: true, unCageState: CraftCutComplete, cagePrefab: none,
                cageInfo: {enableCage: true}})");
  driver.Wait(2);
  // Raised directly, so no craft scene has to be played. The cat starts four metres away, and
  // being within 1.4 at the end shows that it has come over.
  LevelsManager::CraftCutSceneEnd.Raise();
  driver.Wait(3);
  EXPECT_LT(glm::distance(cat->Position(), Child().Position()), 1.4f);
}

}  // namespace
