/*
 * Sends agents through a small two-room layout and checks where they go, how fast and how they
 * stop. The constructor spawns the layout, whose NavSurface covers its colliders, and tests then
 * add agents and set destinations. A path is not ready at once: it stays pending until a frame has
 * run, so tests step the engine before reading distances. The crowded run starts the engine anew
 * with a seed, to compare whole simulations.
 */
#include "engine/base/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using support::IsNear;

/// Two rooms along x, with a door at z = 3 in the wall between them.
const char* const kLayout = R"(
NavSurface: {}
children:
  Floor: {at: [0, -0.1, 0], BoxCollider: {size: [16, 0.2, 10]}}
  WallSouth: {at: [0, 1.5, -1.3], BoxCollider: {size: [0.2, 3, 7.4]}}
  WallNorth: {at: [0, 1.5, 4.3], BoxCollider: {size: [0.2, 3, 1.4]}}
  Sofa: {at: [-3, 0.3, 0], yaw: 20, BoxCollider: {size: [1, 0.6, 3]}}
  Wardrobe: {at: [5, 1.5, 2], BoxCollider: {size: 3}}
  Lamp: {at: [2, 0.5, 0], CapsuleCollider: {radius: 0.3, height: 1}}
  Pad: {at: [0, 0, 3], BoxCollider: {isTrigger: true, size: 2}})";

class Navigation : public support::EngineTest {
 protected:
  // The south wall ends at z = 2.4 and the north one begins at 3.6, so the door is 1.2 wide. The
  // pad lying in it is a trigger and must not close it.
  Navigation() { Spawn(kLayout); }

  Ref<NavAgent> Agent(Vec3 at, const std::string& fields = "speed: 3") {
    return Spawn<NavAgent>(fmt::format("{{at: [{}, {}, {}], NavAgent: {{{}}}}}", at.x, at.y, at.z, fields));
  }

  static bool HasArrived(const Ref<NavAgent>& agent) {
    // The distance means something only once the path is there, so pending is asked first. The
    // speed must be exactly zero, which rules out an agent that is still creeping.
    return !agent->IsPathPending() && agent->RemainingDistance() <= agent->stoppingDistance &&
           agent->Velocity() == Vec3(0);
  }

  /// Agents, balls and a crate that jostle for 10,000 steps.
  std::vector<Vec3> PositionsAfterACrowdedRun(std::uint64_t seed) {
    // A relaunch clears the scene, so the layout has to be spawned again.
    Relaunch({.seed = seed});
    Spawn(kLayout);
    const Ref<SceneObject> crowd = Spawn(R"(
children:
  Agent$i: {each: {i: 3}, at: [-6, 0, $i], NavAgent: {}, Rigidbody: {isKinematic: true}, CapsuleCollider: {radius: 0.3}}
  Ball$i: {each: {i: 2}, at: [-5, 1, $i], Rigidbody: {drag: 1}, SphereCollider: {radius: 0.3}}
  Crate: {at: [-5, 1, -2], Rigidbody: {drag: 1}, BoxCollider: {size: 0.5}})");
    Random& random = Random::Game();
    for (int step = 0; step < 10'000; ++step) {
      // Each of the six bodies has its turn for 20 steps, so a full round takes 120.
      const Ref<SceneObject> one = crowd->Child(step / 20 % crowd->ChildCount());
      // Drawn in every step, even when an agent keeps its old goal, so the number of draws does
      // not depend on what happens in the run.
      const Vec3 goal(random.Range(-7.0f, 3.0f), 0, random.Range(-3.0f, 3.0f));
      // Null for the balls and the crate, which are only pushed.
      if (const Ref<NavAgent> agent = one->GetComponent<NavAgent>(); agent && step % 20 == 0)
        agent->SetDestination(goal);
      one->GetComponent<Rigidbody>()->AddForce(Flat(goal - one->Position()) * 3.0f);
      run->Frame(0.02);
    }
    std::vector<Vec3> positions;
    for (const Ref<SceneObject>& object : crowd->Children()) positions.push_back(object->Position());
    return positions;
  }
};

TEST_F(Navigation, AnAgentGoesRoundFurnitureAndThroughADoorAndStopsDead) {
  const Ref<NavAgent> agent = Agent({-6, 0, -2});
  ASSERT_TRUE(agent->SetDestination({3, 0, -3}));
  EXPECT_TRUE(agent->IsPathPending());
  Frames();
  EXPECT_FALSE(agent->IsPathPending());
  const float length = agent->RemainingDistance();
  // By way of the door it is about 7.8 to (0, 3) and 6.7 on to the goal, some 14.5 in all. The
  // straight line through the wall would be only about 9.
  EXPECT_NEAR(length, 15, 1.5f);

  int frames = 0;
  for (; frames < 600 && !HasArrived(agent); ++frames) {
    const Vec3 before = agent->Object().Position();
    Frames();
    const Vec3 at = agent->Object().Position();
    ASSERT_NEAR(at.y, 0, 1e-3f);
    // At a speed of 3 a frame of 1/60 s covers 0.05; the extra hundredth is for rounding. It rules
    // out jumps.
    ASSERT_LE(glm::distance(at, before), 3.01f / 60);
    // The probe spans heights from 0.23 to 0.57: clear of the floor, but low enough to meet the
    // sofa, whose top is at 0.6. Triggers are ignored because of the pad.
    ASSERT_THAT(Physics::OverlapSphere(at + kUp * 0.4f, 0.17f, {LayerMask::All(), Triggers::Ignore}),
                testing::IsEmpty());
  }
  // The 0.8 s on top of full speed is for starting and braking.
  EXPECT_LT(frames / 60.0f, length / 3 + 0.8f);
  EXPECT_THAT(agent->Object().Position(), IsNear({3, 0, -3}, 0.03f));
  EXPECT_LT(agent->Object().Forward().z, -0.7f);
}

TEST_F(Navigation, AnAgentObeysItsSettings) {
  const Ref<NavAgent> agent =
      Agent({-7, 0, -4}, "speed: 2, acceleration: 1, stoppingDistance: 1, updateRotation: false");
  agent->SetDestination({-1, 0, -4});
  Pass(1);
  // With an acceleration of 1 it has half of its top speed after one second.
  EXPECT_THAT(agent->Velocity(), IsNear({1, 0, 0}, 0.03f));

  agent->isStopped = true;
  // Zeroed as well, so that no braking distance is left and the position can be compared exactly.
  // The path outlives the stop and is taken up again below.
  agent->SetVelocity(Vec3(0));
  const Vec3 halted = agent->Object().Position();
  Pass(1);
  EXPECT_EQ(agent->Object().Position(), halted);
  EXPECT_TRUE(agent->HasPath());

  agent->isStopped = false;
  Pass(5);
  EXPECT_TRUE(HasArrived(agent));
  // The stopping distance of 1 ends the walk at -2, one short of the goal. It still faces as it
  // was spawned, since updateRotation is off.
  EXPECT_THAT(agent->Object().Position(), IsNear({-2, 0, -4}, 0.03f));
  EXPECT_THAT(agent->Object().Forward(), IsNear(kForward));
}

TEST_F(Navigation, ItsTransformWarpsAnAgentAndAnIdleOneStaysWhereItIsPut) {
  // The top of the sofa, 0.6 above the floor. Without a destination the agent is not pulled down
  // to the floor.
  const Vec3 onTheSofa(-3, 0.6f, 0);
  const Ref<NavAgent> agent = Agent(onTheSofa);
  Pass(1);
  EXPECT_EQ(agent->Object().Position(), onTheSofa);

  agent->SetDestination({6, 0, -3});
  Pass(0.5);
  // Puts it across the wall in the middle of its walk. The goal is kept, and the last 2 units fit
  // into 1.5 s, while the way from the old place through the door would not.
  agent->Object().SetPosition({4, 0, -3});
  Pass(1.5);
  EXPECT_THAT(agent->Object().Position(), IsNear({6, 0, -3}, 0.03f));
}

TEST_F(Navigation, AgentsPassEachOtherInTheOpenAndInADoorway) {
  // In the open the two must stay half a unit apart. The doorway has room for less than that, so 0
  // asks only that both get through.
  const std::tuple<Vec3, Vec3, float> cases[] = {{{-7, 0, -3}, {-1, 0, -3}, 0.5f}, {{-2, 0, 3}, {2, 0, 3}, 0}};
  for (const auto& [west, east, apart] : cases) {
    const Ref<NavAgent> first = Agent(west, "speed: 1.5");
    const Ref<NavAgent> second = Agent(east, "speed: 1.5");
    first->SetDestination(east);
    second->SetDestination(west);
    for (int i = 0; i < 420; ++i, Frames()) {
      ASSERT_GE(glm::distance(first->Object().Position(), second->Object().Position()), apart);
    }
    EXPECT_THAT(first->Object().Position(), IsNear(east, 0.03f));
    EXPECT_THAT(second->Object().Position(), IsNear(west, 0.03f));
  }
}

TEST_F(Navigation, AnAgentArrivesBesideOneWhoStandsOnItsDestination) {
  const Ref<NavAgent> standing = Agent({-2, 0, -4});
  const Ref<NavAgent> coming = Agent({-6, 0, -4});
  coming->SetDestination({-2, 0, -4});
  Pass(4);
  EXPECT_TRUE(HasArrived(coming));
  EXPECT_EQ(standing->Object().Position(), Vec3(-2, 0, -4));
  // It settles beside the other one, counts as arrived there, and has not pushed it away.
  EXPECT_NEAR(glm::distance(coming->Object().Position(), standing->Object().Position()), 0.65f, 0.15f);
}

TEST_F(Navigation, TheMeshFollowsTheSurfacesThatAreShown) {
  const Ref<NavAgent> agent = Agent({-2, 0, 3});
  EXPECT_TRUE(agent->CalculatePath({2, 0, 3}).value().isComplete);
  // The wardrobe reaches 1.5 from its centre, so a search within 1 finds no walkable point.
  EXPECT_FALSE(NavMesh::NearestPoint({5, 0, 2}, 1)) << "inside the wardrobe";

  // A second surface whose block is 1.4 wide, more than the door. It joins the mesh while it is
  // shown and shuts the way.
  const Ref<SceneObject> level = Spawn("{NavSurface: {}, at: [0, 0.5, 3], BoxCollider: {size: [0.4, 1, 1.4]}}");
  EXPECT_FALSE(agent->CalculatePath({2, 0, 3}).value().isComplete);
  agent->SetDestination({2, 0, 3});
  Pass(3);
  EXPECT_TRUE(HasArrived(agent));
  // With no full path the agent walks as far as it can, to just before the block's face at -0.2,
  // and that counts as arriving.
  EXPECT_NEAR(agent->Object().Position().x, -0.5f, 0.2f);

  // Set while the way is still shut, so the agent has to find the new path by itself once the
  // block is gone. The frame of no length lets the removal take effect before time goes on.
  agent->SetDestination({2, 0, 3});
  level->Destroy();
  run->Frame(0);
  Pass(3);
  EXPECT_THAT(agent->Object().Position(), IsNear({2, 0, 3}, 0.03f));
}

TEST_F(Navigation, AnAgentKeepsItsFeetOnARamp) {
  Spawn(
      "{NavSurface: {}, at: [-7, 0, -4], rotate: [0, 0, 15], BoxCollider: {center: [2.5, -0.1, 0], size: [5, 0.2, "
      "2]}}");
  const Ref<NavAgent> agent = Agent({-7.4f, 0, -4});
  // The ramp rises by 15 degrees from x = -7, so 4 units along it is 4 * 0.268 = 1.07 high.
  agent->SetDestination({-3, 1.07f, -4});
  Pass(3);
  EXPECT_THAT(agent->Object().Position(), IsNear({-3, 1.07f, -4}, 0.03f));
}

TEST_F(Navigation, BadInputIsIgnored) {
  const Ref<NavAgent> agent = Agent({-6, 0, -4});
  const Ref<NavAgent> lost = Agent({50, 0, 0});
  lost->SetDestination({-6, 0, 0});
  agent->SetDestination({-2, 0, -4});
  Frames();
  // Refused goals leave the present one in place, which is why the agent still reaches -2 at the
  // end.
  EXPECT_FALSE(agent->SetDestination({90, 0, 0}));
  EXPECT_FALSE(agent->SetDestination(Vec3(NAN)));
  EXPECT_FALSE(agent->CalculatePath(Vec3(NAN)));
  agent->SetVelocity(Vec3(NAN));
  // With no usable speed for a second it must not pick up a NaN position; given a speed again, it
  // walks on although the radius stays NaN.
  agent->speed = agent->radius = NAN;
  Pass(1);
  agent->speed = 3;
  Pass(3);
  EXPECT_THAT(agent->Object().Position(), IsNear({-2, 0, -4}, 0.03f));
  EXPECT_EQ(lost->Object().Position(), Vec3(50, 0, 0));
  EXPECT_FALSE(lost->IsPathPending());
}

TEST_F(Navigation, TheSameSeedGivesTheSamePositionsAfterTenThousandSteps) {
  const std::vector<Vec3> first = PositionsAfterACrowdedRun(1);
  // Another seed runs in between, so the last line also shows that nothing is carried over from
  // one run to the next. Positions are compared exactly, without a tolerance.
  EXPECT_NE(PositionsAfterACrowdedRun(2), first);
  EXPECT_EQ(PositionsAfterACrowdedRun(1), first);
}

}  // namespace
}  // namespace engine
