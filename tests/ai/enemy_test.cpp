/*
 * Puts guards into small levels and checks what they see, whom they chase and catch, and how they
 * recover. Each test spells out its guards as text, places or steers the child, and lets game time
 * pass; Body and Enemy reach a guard by index, the first by default. Many states are awaited
 * against a time limit, which is then part of what is tested.
 */
#include "engine/animation/head_look.h"
#include "engine/physics/ragdoll.h"
#include "game/ai/enemy_disable_trigger.h"
#include "game/ai/patrol_points.h"
#include "game/core/sound/sound_manager.h"
#include "support/enemy_fixture.h"
#include "support/engine_fixture.h"

namespace {

using namespace game;
using support::IsNear;
using testing::ElementsAre;
using testing::FloatEq;
using testing::Pointwise;
using testing::PrintToString;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using enum AIStates;

using Enemies = support::EnemyTest;

// Forward is then -x, so a child at (10, 0, 0) is three metres straight ahead.
constexpr char kLookingWest[] = "spawnPos: {at: [13, 0, 0], yaw: -90}";
constexpr char kOnARound[] =
    "behaviourType: Patrol, waitAtPoint: 1, spawnPos: {at: [10, 0, 0]}, points: [{at: [10, 0, 3]}, {at: [13, 0, 3]}]";
constexpr char kFartCloud[] = "{layer: Fart, at: [13, 0, 0], SphereCollider: {isTrigger: true, radius: 0.5}}";
constexpr char kPursuer[] = R"(
  LevelController: {AI: Sleeper}
  children: {Sleeper: {from: Kits/Pursuer, at: [0, 0, -3], with: {seat: Sofa}}})";

// The third point is the first again, which shows the round. With a wait of one second the guard
// must still be idle after 0.9 and walking after 1.9.
TEST_F(Enemies, APatrolWaitsAtEachPointAndGoesRound) {
  StartWith({kOnARound});
  for (const Vec3& point : {Vec3(10, 0, 3), Vec3(13, 0, 3), Vec3(10, 0, 3)}) {
    driver.Until([&] { return glm::distance(Body().Position(), point) < 0.03f; }, 6, "the point");
    driver.Wait(0.9);
    EXPECT_THAT(Body().Position(), IsNear(point, 0.03f));
    EXPECT_EQ(PoseOf(Body()), "Idle");
    driver.Wait(1);
    EXPECT_EQ(PoseOf(Body()), "Walk");
  }
}

TEST_F(Enemies, TheChildIsSeenOnlyInsideTheConeAndOutOfCover) {
  StartWith({kLookingWest});
  // Without its state machine the guard neither turns nor chases, so the cone stays put while the
  // child is moved.
  Body().GetComponent<FSM::BaseStateMachine>()->SetEnabled(false);
  Spawn("{layer: Obstacles, at: [11.5, 0.25, -0.5], BoxCollider: {size: 0.5}}");
  // From (13, 0, 0) the place (10, 0, 1) is about 18 degrees off the axis and 1.2 gives about 22,
  // so the cone's edge lies between. At -0.9 the angle would do, but the line passes z = -0.45 at
  // x = 11.5, inside the box.
  const std::pair<Vec3, bool> cases[] = {{{10, 0, 0}, true},    {{9, 0, 0}, false},     {{10, 0, 1}, true},
                                         {{10, 0, 1.2}, false}, {{10, 0, -0.9}, false}, {{15, 0, 0}, false}};
  for (const auto& [place, seen] : cases) {
    Child().SetPosition(place);
    driver.Wait(0.25);
    EXPECT_EQ(Sight().canSeePlayer, seen) << PrintToString(place);
    EXPECT_FLOAT_EQ(Sight().viewMeshFilter->GetMaterial().color.a, seen ? 0.8f : 0.25f);
  }

  // The drawn cone is cut off at the box, and turns its corner within a few centimetres.
  float nearestToCorner = 1;
  for (const Vertex& vertex : Sight().viewMeshFilter->GetMesh().vertices) {
    const Vec3 at = Body().TransformPoint(vertex.position);
    // Rays steeper than 0.25 / 1.25 = 0.2 meet the box's near face at x = 11.75. The slope of 0.21
    // leaves out rays that just clear that corner, so the vertices picked here must lie beyond
    // 11.7.
    if (at.z < -0.26f && at.z < (at.x - 13) * 0.21f) {
      EXPECT_GT(at.x, 11.7f);
    }
    nearestToCorner = std::min(nearestToCorner, glm::distance(at, Vec3(11.25, 0, -0.25)));
  }
  EXPECT_LT(nearestToCorner, 0.06f);
}

TEST_F(Enemies, TheHardestDifficultyScalesSpeedsAndSightUpToTheirCaps) {
  Do("set-pref difficulty int 3");
  StartWith({"spawnPos: {at: [13, 0, 0]}, walkSpeed: 2.5, runSpeed: 5, rotationSpeed: 10, radius: 4, angle: 50"});
  // A factor of 1.4 fits 5 to 7, 10 to 14 and 50 to 70; 2.5 and 4 would come to 3.5 and 5.6 but
  // stop at 3 and 5.
  EXPECT_THAT((std::vector{Enemy().walkSpeed, Enemy().runSpeed, Enemy().rotationSpeed, Sight().radius, Sight().angle}),
              Pointwise(FloatEq(), {3, 7, 14, 5, 70}));
}

TEST_F(Enemies, AChildWhoStandsStillIsChasedAndCaught) {
  StartWith({kLookingWest, "spawnPos: {at: [20, 0, 0]}"});
  // These must be references, as the counters go on counting after this line.
  const int &detected = Count(LevelsManager::PlayerDetected), &fails = Count(LevelsManager::LevelFail);
  Child().SetPosition({10, 0, 0});
  WaitFor(Chase, 0.3);
  EXPECT_TRUE(SoundManager::Instance().npcSounds->IsPlaying());
  WaitFor(Catch, 2);
  driver.Wait(1);
  EXPECT_THAT((std::vector{detected, fails}), ElementsAre(1, 1));
  EXPECT_THAT(quests, ElementsAre(QuestsType::ChasedByBrumley));
  EXPECT_TRUE(Enemy().insidePlayer->IsActive());
  EXPECT_EQ(PoseOf(Body()), "Scold");
  EXPECT_EQ(StateOf(Body(1)), Stop);
  EXPECT_FALSE(Sight().viewMeshFilter->Object().IsActive());
}

TEST_F(Enemies, TouchingOneThatIsNotChasingCatchesNothing) {
  // The guard has its back to the child, so touching is tested without a sighting.
  StartWith({"spawnPos: {at: [0, 0, -2], yaw: 180}"});
  Do("stick 0 -1 1.2");
  EXPECT_LT(glm::distance(Child().Position(), Body().Position()), 0.8f);
  EXPECT_EQ(StateOf(Body()), Rotate);
}

TEST_F(Enemies, AFastChaserRunsDownAChildWhoFleesStraightAhead) {
  StartWith({kLookingWest});
  Child().SetPosition({10.5, 0, 0});
  WaitFor(Chase, 0.3);
  driver.Wait(0.5);
  // Steering ends with the first state other than Chase, and the check on x = 3 means that the
  // catch comes within 7.5 metres of flight.
  Steer({-1, 0}, [&] { return StateOf(Body()) != Chase; });
  EXPECT_EQ(StateOf(Body()), Catch);
  EXPECT_GT(Child().Position().x, 3);
}

TEST_F(Enemies, AChildWhoDodgesGetsAwayAndTheGuardGoesBackToItsPost) {
  StartWith({kLookingWest});
  Child().SetPosition({10.5, 0, 0});
  WaitFor(Chase, 0.3);
  driver.Wait(0.3);
  Do("stick 0.5 -1 2");
  EXPECT_EQ(StateOf(Body()), Stay);
  EXPECT_EQ(PoseOf(Body()), "Pause");
  driver.Until([&] { return Body().GetComponent<PatrolPoints>()->AgentAtStartPos; }, 10, "its return");
  EXPECT_THAT(Body().Position(), IsNear({13, 0, 0}, 0.05f));
  EXPECT_THAT(Body().Forward(), IsNear(-kRight));
}

TEST_F(Enemies, OfTwoThatReachTheChildTogetherOnlyOneCatchesIt) {
  // The child will stand three metres from each guard, so either may win; hence the unordered
  // match, and PlayerCaught to find the loser.
  StartWith({kLookingWest, "spawnPos: {at: [7, 0, 0], yaw: 90}"});
  const int& fails = Count(LevelsManager::LevelFail);
  Child().SetPosition({10, 0, 0});
  driver.Wait(2.5);
  EXPECT_EQ(fails, 1);
  EXPECT_THAT((std::vector{StateOf(Body(0)), StateOf(Body(1))}), UnorderedElementsAre(Catch, Stop));

  const SceneObject& other = Body(Enemy(0).PlayerCaught ? 1 : 0);
  EXPECT_FALSE(other.GetComponent<EnemyAI>()->insidePlayer->IsActive());
  EXPECT_THAT(other.Position(), IsNear(Hub().failAIContainer[0].position->Position(), 0.2f));
}

TEST_F(Enemies, AfterAReviveAGuardWaitsAtItsPostAndThenTurnsWithoutChasingAMemory) {
  StartWith({"spawnPos: {at: [13, 0, 0], yaw: -90}, rotationSpeed: 10"});
  Child().SetPosition({10, 0, 0});
  WaitFor(Catch);
  driver.Wait(1.5);
  LevelsManager::NotifySubscribers(GameStates::Revive);
  WaitFor(Revive, 0.1);
  EXPECT_THAT(Body().Position(), IsNear({13, 0, 0}));
  EXPECT_FALSE(Enemy().insidePlayer->IsActive() || Sight().IsOn());

  Child().SetPosition({0, 0, 0});
  WaitFor(Rotate);
  driver.Wait(2);
  // One quest, from the first chase, shows that no second one began.
  EXPECT_THAT(quests, SizeIs(1));
  // The post's yaw of -90 is 270, and two seconds at 10 degrees a second make 290.
  EXPECT_NEAR(YawOf(Body().Forward()), 290, 1);
  EXPECT_TRUE(Sight().IsOn());
}

TEST_F(Enemies, APursuerSleepsUntilTheItemIsTakenAndTripsOnlyAtTheFirstCrawlGap) {
  Start("{}", kPursuer);
  for (const float z : {0, 3}) Spawn(fmt::format("{{from: Kits/CrawlGap, at: [0, 0, {}]}}", z));
  const Vec3 beforeTheSofa{0, 0, -2.1};
  EXPECT_EQ(StateOf(Body()), Casual);
  EXPECT_THAT(Body().Position(), IsNear(beforeTheSofa));
  // The hips lie behind the body's position while it sleeps on the sofa; after the revive they are
  // over it, as it stands.
  EXPECT_LT(Body().Find("Hips")->Position().z, -2.5f);

  WalkTo(4);
  WaitFor(Fall, 4);
  WaitFor(Pusrsuit, 4);
  WaitFor(Catch, 3.5);
  driver.Wait(1.5);
  LevelsManager::NotifySubscribers(GameStates::Revive);
  driver.Wait(0.5);
  EXPECT_THAT(Body().Position(), IsNear(beforeTheSofa));
  EXPECT_NEAR(Body().Find("Hips")->Position().z, -2.1f, 0.1f);
  WaitFor(Pusrsuit);
}

TEST_F(Enemies, ADisablingBoxTakesAPursuerAwayOnlyOnceTheItemIsTaken) {
  Start("{}", kPursuer);
  const auto box = Spawn("{at: [0, 0, 1], BoxCollider: {isTrigger: true}, EnemyDisableTrigger: {enemy: .}}");
  box->GetComponent<EnemyDisableTrigger>()->enemy = Body();
  // The way to 3 crosses the box before the item is taken, and the way back to 1.5 meets it
  // afterwards.
  WalkTo(3);
  EXPECT_TRUE(Body().IsActive());
  WalkTo(1.5);
  EXPECT_FALSE(Body().IsActive());
}

TEST_F(Enemies, AllCryAtTheLastThrow) {
  StartWith({kLookingWest, kOnARound});
  TakeTheItemAndThrowIt();
  WaitFor(Cry, 1, 0);
  WaitFor(Cry, 1, 1);
  EXPECT_EQ(PoseOf(Body()), "Cry");
}

TEST_F(Enemies, AFartLeavesOneStandingThenSlowAndThenAsItWas) {
  StartWith({kLookingWest});
  const auto cloud = Spawn(kFartCloud);
  WaitFor(Fart, 0.2);
  cloud->Destroy();
  EXPECT_FALSE(Sight().IsOn());
  EXPECT_THAT(quests, ElementsAre(QuestsType::UseFart));
  // After 4.2 seconds the guard turns again but has a run speed of 1; eight more bring back 4.
  driver.Wait(4.2);
  EXPECT_EQ(StateOf(Body()), Rotate);
  EXPECT_EQ(Enemy().runSpeed, 1);
  EXPECT_EQ(Body().GetComponent<Animator>()->Clips()["Idle"]->Name(), "DizzyIdle");
  driver.Wait(8);
  EXPECT_EQ(Enemy().runSpeed, 4);
  EXPECT_EQ(Body().GetComponent<Animator>()->Clips()["Idle"]->Name(), "Lookout");
}

TEST_F(Enemies, ADizzySpellCutShortGivesTheSpeedsAndTheSightBack) {
  StartWith({kLookingWest});
  const auto cloud = Spawn(kFartCloud);
  WaitFor(Fart, 0.2);
  cloud->Destroy();
  Hub().curLevel->EndReactionStart();
  driver.Wait(0.1);
  Hub().curLevel->EndReactionComplete();
  WaitFor(Rotate, 0.2);
  EXPECT_THAT((std::vector{Enemy().walkSpeed, Enemy().runSpeed}), ElementsAre(1.2f, 4));
  // The chase needs a sighting, so it proves that the sight is back.
  Child().SetPosition({10, 0, 0});
  WaitFor(Chase, 0.3);
}

TEST_F(Enemies, OneThatSlipsLiesForFiveSecondsAndGoesOn) {
  StartWith({kOnARound});
  // Midway between the points at x = 10 and 13, so the guard has to step on it.
  const auto peel = Spawn("{layer: ThrowHitObject, at: [11.5, 0.1, 3], BoxCollider: {size: 0.3}}");
  WaitFor(SlipFall);
  peel->Destroy();
  driver.Wait(4.9);
  EXPECT_EQ(PoseOf(Body()), "Slip");
  EXPECT_THAT(quests, ElementsAre(QuestsType::BrumleyFall));
  WaitFor(Patrol, 2);
  EXPECT_TRUE(Sight().IsOn());
}

TEST_F(Enemies, ASmashedOneFliesAwayFromTheChildAndAFreshOneGetsUpWhereItLay) {
  StartWith({"spawnPos: {at: [0, 0, -1], yaw: 180}"});
  // Held because Enemy() goes over to the replacement, which is how its arrival is noticed.
  const Ref<EnemyAI> smashed = Enemy();
  smashed->Smashed();
  driver.Wait(4.9);
  const Vec3 lying = Body().GetComponent<Ragdoll>()->Bone(Ragdoll::BodyPart::Spine)->Position();
  EXPECT_LT(lying.z, -1.8f);
  Child().SetPosition({10, 0, 0});
  driver.Until([&] { return smashed != &Enemy(); }, 3, "the replacement");
  EXPECT_FALSE(smashed->Object().IsActive());
  EXPECT_THAT(Body().Position(), IsNear(Flat(lying), 0.1f));
  driver.Until([&] { return Body().GetComponent<PatrolPoints>()->AgentAtStartPos; }, 10, "its return");
  EXPECT_THAT(Body().Position(), IsNear({0, 0, -1}, 0.05f));
}

TEST_F(Enemies, AGiantIsNotCaught) {
  StartWith({kLookingWest});
  GivePowerUp(PowerUps::Hulk);
  Child().SetPosition({10, 0, 0});
  // Elsewhere a child at this place is chased within 0.3 seconds and caught within two more, so
  // three are enough.
  driver.Wait(3);
  EXPECT_FALSE(Hub().HasAttemptEnded());
}

TEST_F(Enemies, OneWaitsForAChildWithANewPowerUpUntilItIsFourMetresAway) {
  StartWith({kLookingWest});
  LevelsManager::PowerUpCollectionState(true);
  WaitFor(PowerUpCollection, 0.1);
  Child().SetPosition({10, 0, 0});
  driver.Wait(0.1);
  LevelsManager::NotifySubscribers(GameStates::PowerUpActivate);
  driver.Wait(2);
  EXPECT_EQ(StateOf(Body()), PowerUpActivation);
  // Now 4.1 metres away, just over the limit; at x = 10 it was three.
  Child().SetPosition({8.9, 0, 0});
  WaitFor(Rotate, 0.1);
}

TEST_F(Enemies, AGuardsHeadFollowsAChildCloseAhead) {
  // So short a sight keeps the guard from chasing, which would move it off its place.
  StartWith({"spawnPos: {at: [13, 0, 0], yaw: -90}, radius: 0.1"});
  // 1.4 metres ahead is close enough, 1.2 to the side is not ahead, and three ahead is too far.
  for (const auto& [place, follows] :
       {std::pair{Vec3(11.6, 0, 0.3), true}, {{13, 0, 1.2}, false}, {{10, 0, 0}, false}}) {
    Child().SetPosition(place);
    driver.Wait(0.1);
    EXPECT_EQ(Body().GetComponent<HeadLook>()->target == Hub().playerHead, follows) << PrintToString(place);
  }
}

TEST_F(Enemies, ABeatenOneDwindlesAwayWhereTheChildStood) {
  StartWith({kLookingWest});
  driver.Content().Add("Beaten", "{asset: State, state: Smashed, Action: {asset: BeatAction}}");
  Body().GetComponent<FSM::BaseStateMachine>()->ChangeState(Content::Load<FSM::State>("Beaten"), false);
  EXPECT_THAT(Body().Position(), IsNear(Child().Position()));
  // Still there after 5.9 seconds and gone after 6.1, which puts the end at about six.
  driver.Wait(5.9);
  EXPECT_TRUE(Body().IsActive());
  driver.Wait(0.2);
  EXPECT_FALSE(Body().IsActive());
}

}  // namespace
