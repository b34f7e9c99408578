/*
 * Drives a small figure of named bones through being hit, lying limp, blending back and being
 * destroyed. The fixture spawns a floor and the figure; Smash starts the fall, Pass lets seconds
 * go by, and bone positions and the number of colliders around the origin tell the outcome.
 */
#include "engine/physics/ragdoll.h"

#include "engine/physics/physics.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using support::IsNear;
using enum Ragdoll::BodyPart;

// The figure lists no colliders or bodies of its own. Standing, its heights add up down the tree:
// spine 0.6 + 0.2 = 0.8, head 1.2, feet 0.6 - 0.28 - 0.27 = 0.05.
const char* const kFigure = R"(
Ragdoll: {}
children:
  Hips:
    at: [0, 0.6, 0]
    children:
      Spine:
        at: [0, 0.2, 0]
        children:
          Head: {at: [0, 0.4, 0]}
          ArmL: {at: [-0.3, 0.3, 0], children: {ForearmL: {at: [0, -0.2, 0], children: {HandL: {at: [0, -0.2, 0]}}}}}
          ArmR: {at: [0.3, 0.3, 0], children: {ForearmR: {at: [0, -0.2, 0], children: {HandR: {at: [0, -0.2, 0]}}}}}
      ThighL: {at: [-0.1, 0, 0], children: {ShinL: {at: [0, -0.28, 0], children: {FootL: {at: [0, -0.27, 0]}}}}}
      ThighR: {at: [0.1, 0, 0], children: {ShinR: {at: [0, -0.28, 0], children: {FootR: {at: [0, -0.27, 0]}}}}})";

class Ragdolls : public support::EngineTest {
 protected:
  Ragdolls() {
    Spawn("{at: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}}");
    ragdoll = Spawn<Ragdoll>(kFigure);
  }

  void Smash() { ragdoll->StartRagdoll({Spine, LeftShoulder}, {0, 0, 50}, {0, 0, 25}); }
  std::size_t ColliderCount() { return Physics::OverlapSphere(Vec3(0), 30).size(); }

  Ref<Ragdoll> ragdoll;
};

TEST_F(Ragdolls, AHitFigureFallsAwayComesToRestAndBlendsBack) {
  Smash();
  Pass(4);
  const Vec3 lying = ragdoll->Bone(Spine)->Position();
  EXPECT_THAT(lying.z, testing::AllOf(testing::Gt(1), testing::Lt(5)));
  for (const char* joint : {"Hips", "Head", "HandL", "HandR", "FootL", "FootR"}) {
    // Allows -0.02 to 0.52, so hips still standing at 0.6 or a head at 1.2 would fail.
    EXPECT_NEAR(ragdoll->Object().Find(joint)->Position().y, 0.25f, 0.27f) << joint;
  }
  Pass(1);
  EXPECT_THAT(ragdoll->Bone(Spine)->Position(), IsNear(lying, 0.01f));

  std::vector<std::string> calls;
  ragdoll->onStartTransition = [&] { calls.push_back("start"); };
  ragdoll->onLastEvent = [&] {
    calls.push_back("last");
    // At the last event the figure stands where it lay; once the callback has deactivated it, the
    // head is back above the origin.
    EXPECT_THAT(ragdoll->Bone(Head)->Position(), IsNear({lying.x, 1.2f, lying.z}, 0.02f));
    ragdoll->Object().SetActive(false);
  };
  ragdoll->BlendToAnimation();
  Pass(0.2);
  EXPECT_THAT(calls, testing::ElementsAre("start"));
  EXPECT_NEAR(ragdoll->Bone(Spine)->Position().y, (lying.y + 0.6f) / 2, 0.03f);
  Pass(1);
  EXPECT_THAT(calls, testing::ElementsAre("start", "last"));
  EXPECT_THAT(ragdoll->Bone(Head)->Position(), IsNear({0, 1.2f, 0}));
  EXPECT_EQ(ColliderCount(), 1u);
}

TEST_F(Ragdolls, AHitTooSoonAfterAnotherCountsOnlyIfItInsists) {
  ragdoll->StartRagdoll({}, Vec3(NAN), Vec3(0));
  // This hit comes too soon and leaves no trace along z, while the insisting one along x counts.
  // The NaN above must not reach the bones either, since it would fail both comparisons.
  ragdoll->StartRagdoll({}, Vec3(0), {0, 0, 50});
  ragdoll->StartRagdoll({}, Vec3(0), {50, 0, 0}, true);
  Pass(0.2);
  EXPECT_GT(ragdoll->Bone(Spine)->Position().x, 0.5f);
  EXPECT_NEAR(ragdoll->Bone(Spine)->Position().z, 0, 0.1f);
}

TEST_F(Ragdolls, DestroyingALimpFigureLeavesNothingBehind) {
  Smash();
  Pass(0.5);
  // The floor and the eleven colliders of a limp figure; after Destroy just the floor is left.
  EXPECT_EQ(ColliderCount(), 12u);
  ragdoll->Object().Destroy();
  Pass(0.5);
  EXPECT_EQ(ColliderCount(), 1u);

  ragdoll = Spawn<Ragdoll>(kFigure);
  Smash();
  // The test ends with this figure limp, so the fixture is torn down around a running ragdoll.
  Frames(3);
}

}  // namespace
}  // namespace engine
