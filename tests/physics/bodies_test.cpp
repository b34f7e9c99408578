/*
 * Tests how rigid bodies move, touch, rest and react to forces, mostly against positions worked
 * out by hand. Bodies are spawned from text and driven either by setting velocities and forces
 * directly or by a Steering component that acts in every physics step and records where it was.
 * Steps advances by 0.02 s, one physics step at a time, for exact sums; Pass and Frames run
 * ordinary frames, which fall between steps. A few tests also ask the physics queries about the
 * same scene.
 */
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using support::IsNear;

/// Steers as a character does: it sets its velocity over the ground in every step.
struct Steering : Component {
  Vec3 wanted{0};
  std::vector<Vec3> trail;

  void OnStep(float) override {
    const Ref<Rigidbody> body = GetComponent<Rigidbody>();
    // The vertical speed is kept, so gravity and ramps still act on the walker. Setting all three
    // would cancel falling.
    body->SetVelocity(wanted + kUp * body->Velocity().y);
    // Recorded before the step moves the body, so the first entry is the starting place.
    trail.push_back(Object().Position());
  }
};

class Bodies : public support::EngineTest {
 protected:
  // Its top is at y = 0, which the expected heights below count from.
  Ref<SceneObject> Floor() { return Spawn("{at: [0, -0.5, 0], BoxCollider: {size: [200, 1, 200]}}"); }

  Ref<Steering> Walker(const std::string& at, const std::string& material = "{frictionCombine: Multiply}") {
    // The capsule's centre is half its height up, so the object's own position is at its feet, and
    // with rotation frozen it cannot tip over.
    return Spawn(fmt::format(R"(
at: {}
Rigidbody: {{mass: 50, freezeRotation: xyz}}
CapsuleCollider: {{center: [0, 0.5, 0], radius: 0.25, height: 1, material: {}}})",
                             at, material))
        ->AddComponent<Steering>();
  }

  Ref<Rigidbody> Floating(const std::string& fields = "") {
    return Spawn<Rigidbody>("Rigidbody: {useGravity: false, " + fields + "}");
  }

  void Steps(int count = 1) {
    for (int i = 0; i < count; ++i) run->Frame(0.02);
  }
};

TEST_F(Bodies, ACapsuleSlidesAlongAWallAndOverSeamsWithoutSnagging) {
  Spawn(R"(
children:
  Tile$i: {each: {i: 20}, at: [0, -0.1, $i], BoxCollider: {size: [4, 0.2, 1]}}
  Wall$i: {each: {i: 20}, at: [1.1, 1, $i], BoxCollider: {size: [0.2, 2, 1]}})");
  const Ref<Steering> walker = Walker("[0, 0, 0]", "{staticFriction: 0, dynamicFriction: 0, frictionCombine: Minimum}");
  walker->wanted = {3, 0, 4};
  Pass(4);

  ASSERT_EQ(walker->trail.size(), 200u);
  // The wall's face is at x = 1, so a radius of 0.25 stops the walker at 0.75. At 3 a second that
  // takes about 13 steps, and the first 20 are skipped. From then on each step must gain the full
  // 4 * 0.02 = 0.08 along the wall; a seam that caught the capsule would cost some of it.
  for (std::size_t i = 20; i < walker->trail.size(); ++i) {
    ASSERT_THAT(walker->trail[i], IsNear({0.75f, 0, walker->trail[i - 1].z + 0.08f}, 0.002f)) << "step " << i;
  }
}

TEST_F(Bodies, ACapsuleWalksUpARampAndStaysThereUnlessItIsSlippery) {
  Floor();
  Spawn("{at: [0, 0, 1], rotate: [-25, 0, 0], BoxCollider: {center: [0, -0.1, 4], size: [3, 0.2, 8]}}");
  const Ref<Steering> walker = Walker("[0, 0, 0]");
  walker->wanted = {0, 0, 3};
  Pass(2);
  // Steering would go on setting the speed in every step, so it is switched off to leave friction
  // alone to hold the walker.
  walker->SetEnabled(false);
  PhysicsMaterial grippy(1, Combine::Maximum);
  walker->GetComponent<Collider>()->material = grippy;
  Pass(1);
  const Vec3 stopped = walker->Object().Position();
  EXPECT_GT(stopped.y, 1);
  // The height of the ramp at that depth. A round foot on a slope touches beside its lowest point,
  // which lifts it by 0.25 * (1 / cos 25 - 1), about 0.026, within the tolerance.
  EXPECT_NEAR(stopped.y, (stopped.z - 1) * Sin(25) / Cos(25), 0.04f);
  Pass(5);
  EXPECT_THAT(walker->Object().Position(), IsNear(stopped));

  // No friction, with the lower value winning, so the same capsule must slide all the way down to
  // the floor.
  PhysicsMaterial slippy(0, Combine::Minimum);
  walker->GetComponent<Collider>()->material = slippy;
  Pass(3);
  EXPECT_LT(walker->Object().Position().y, 0.01f);
}

TEST_F(Bodies, ACapsuleDoesNotJitterAtRestThoughItIsPressedDown) {
  Floor();
  const Ref<Steering> walker = Walker("[37, 0.3, -21]");
  Pass(1);
  for (int i = 0; i < 300; ++i) {
    // A fresh downward push before every frame, which the contact has to absorb without letting
    // the capsule sink or bounce by more than a tenth of a millimetre.
    walker->GetComponent<Rigidbody>()->AddForce(-kUp * 0.4f, ForceMode::VelocityChange);
    Frames();
    ASSERT_THAT(walker->Object().Position(), IsNear({37, 0, -21}, 1e-4f));
  }
}

TEST_F(Bodies, AFastBodyStopsAtAThinWallButPassesCloseByAPost) {
  Spawn("{at: [0, 0, 10], BoxCollider: {size: [4, 4, 0.02]}}");
  // The post's near side is at 0.35 - 0.2 = 0.15 and the ball's at 0.1, so they miss by 0.05.
  // Stopping fast bodies by a coarse box round their path would catch it here.
  Spawn("{at: [0.35, 0, 5], BoxCollider: {size: 0.4}}");
  const auto ball = Spawn<Rigidbody>("{Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.1}}");
  // It covers 1.2 in one step while the wall is 0.02 thick, so checking only the end of each step
  // would miss the wall. It has to stop at 10 - 0.01 - 0.1 = 9.89.
  ball->SetVelocity({0, 0, 60});
  Pass(1);
  EXPECT_THAT(ball->Position(), IsNear({0, 0, 9.89f}, 0.01f));
}

TEST_F(Bodies, AStackSleepsAndFallsWhenItsShelfIsHidden) {
  Floor();
  const Ref<SceneObject> shelf = Spawn("{at: [0, 1, 0], BoxCollider: {size: [2, 0.2, 2]}}");
  const Ref<SceneObject> stack = Spawn(R"(
children:
  Block$i: {each: {i: 4}, at: [=$i * 0.03, =1.35 + $i * 0.41, 0], yaw: =$i * 10, Rigidbody: {}, BoxCollider: {size: 0.4}})");
  const Ref<Rigidbody> top = stack->Find("Block3")->GetComponent<Rigidbody>();
  Pass(4);
  // The shelf's top is at 1.1, and the fourth block's centre is 0.2 + 3 * 0.4 above it, so 2.5.
  EXPECT_THAT(top->Position(), IsNear({0.09f, 2.5f, 0}, 0.02f));
  EXPECT_TRUE(top->IsSleeping());

  // The blocks are asleep by now, and losing their support has to wake them.
  shelf->SetActive(false);
  Pass(3);
  // Even if they land still stacked, the top one is at 0.2 + 1.2 = 1.4.
  EXPECT_LT(top->Position().y, 1.45f);
  EXPECT_NEAR(stack->Find("Block0")->Position().y, 0.2f, 0.01f);
}

TEST_F(Bodies, AMeshKeepsItsHollowsAndCarriesACapsuleAndAWrappedModel) {
  content.Add("Tray", R"(
asset: Model
parts:
  - {box: [4, 0.2, 10], at: [0, -0.1, 0]}
  - {box: [0.2, 1, 10], at: [1.9, 0.5, 0], mirror: x})");
  content.Add("Brick", "{asset: Model, parts: {box: 0.4}}");
  // Doubled in size, with the floor still at y = 0 and the inner faces of the walls at 1.8 * 2 =
  // 3.6.
  Spawn("{MeshCollider: Tray, scale: 2}");
  const auto brick = Spawn<Rigidbody>("{at: [-2, 1, 0], rotate: [20, 0, 10], Rigidbody: {}, MeshCollider: Brick}");
  const Ref<Steering> walker = Walker("[0, 0, -9]");
  walker->wanted = {0, 0, 4};
  Pass(4);

  for (const Vec3& at : walker->trail) ASSERT_NEAR(at.y, 0, 0.005f);
  EXPECT_GT(walker->trail.back().z, 6.5f);
  EXPECT_NEAR(brick->Position().y, 0.2f, 0.01f);
  EXPECT_TRUE(brick->IsSleeping());
  // A closed hull round the tray would be hit at the height of the rims; the ray must reach the
  // floor between them.
  EXPECT_THAT(Physics::Raycast({{1, 5, 0}, -kUp}).value().point, IsNear({1, 0, 0}));
  // From x = 1 to the wall at 3.6, less the radius: 2.1.
  EXPECT_NEAR(Physics::SphereCast({{1, 1, 0}, kRight}, 0.5f).value().distance, 2.1f, 0.01f);
}

TEST_F(Bodies, ABoxAtFortyMetresASecondRunsOverSeamsAndUpARamp) {
  Spawn("children: {Road$i: {each: {i: 20}, at: [0, -0.5, =$i * 7], BoxCollider: {size: [9, 1, 7]}}}");
  Spawn("{at: [0, 0, 100], rotate: [-10, 0, 0], BoxCollider: {center: [0, -0.5, 10], size: [9, 1, 20]}}");
  const Ref<Steering> kart =
      Spawn("{at: [0, 0.5, 0], Rigidbody: {freezeRotation: xyz}, BoxCollider: {}}")->AddComponent<Steering>();
  kart->wanted = {0, 0, 40};
  Steps(141);
  // The kart covers 0.8 a step, so entry 119 is at about 95, before the ramp at 100. Up to there
  // no seam between the road pieces may lift it.
  for (int i = 0; i < 120; ++i) ASSERT_THAT(kart->trail[i], IsNear({0, 0.5f, kart->trail[i].z}, 0.005f)) << i;
  EXPECT_GT(kart->trail.back().z, 110);
  EXPECT_GT(kart->trail.back().y, 2.3f);
}

TEST_F(Bodies, ABouncyBallComesBackUp) {
  Floor();
  const auto ball = Spawn<Rigidbody>(
      "{at: [0, 2.5, 0], Rigidbody: {}, SphereCollider: {material: {bounciness: 0.5, bounceCombine: Maximum}}}");
  // Past the first landing, so that the height it was dropped from is not taken for the bounce.
  // Half the speed gives a quarter of the height: a drop of 2 brings the ball up by 0.5, and its
  // centre to about 1.
  Pass(0.8);
  float highest = 0;
  for (int i = 0; i < 60; ++i, Frames()) highest = std::max(highest, ball->Position().y);
  EXPECT_NEAR(highest, 1, 0.15f);
}

TEST_F(Bodies, ForcesGatherUntilTheNextStep) {
  // What 10 gives a mass of 4 in one step: 10 * 0.02 / 4 = 0.05, then 10 * 0.02 = 0.2 without the
  // mass, 10 / 4 = 2.5 without the time, and 10 with neither.
  const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.05f},
                                               {ForceMode::Acceleration, 0.2f},
                                               {ForceMode::Impulse, 2.5f},
                                               {ForceMode::VelocityChange, 10}};
  for (const auto& [mode, gained] : cases) {
    const Ref<Rigidbody> body = Floating("mass: 4");
    body->AddForce(kRight * 10.0f, mode);
    // Set after the force, and must not wipe it out. Two steps are run to show that a gathered
    // force is spent in the first and not applied again.
    body->SetVelocity(kForward);
    Steps(2);
    EXPECT_THAT(body->Velocity(), IsNear({gained, 0, 1}));
  }
}

TEST_F(Bodies, DragConstraintsAndExplosionsShapeTheVelocity) {
  const Ref<Rigidbody> dragged = Floating("drag: 20");
  const Ref<Rigidbody> frozen = Spawn<Rigidbody>("Rigidbody: {freezePosition: yz}");
  const Ref<Rigidbody> near = Floating();
  const Ref<Rigidbody> far = Floating();
  dragged->SetVelocity(kRight);
  frozen->SetVelocity(Vec3(1));
  near->AddExplosionForce(400, {-1, 0, 0}, 4);
  far->AddExplosionForce(400, {-5, 0, 0}, 4);
  Steps();
  // Drag takes 20 * 0.02 = 0.4 of the speed in a step.
  EXPECT_THAT(dragged->Velocity(), IsNear({0.6f, 0, 0}));
  EXPECT_THAT(frozen->Position(), IsNear({0.02f, 0, 0}, 1e-6f));
  // The blast is 1 away of a reach of 4, so three quarters of 400 remain: 300 * 0.02 = 6. The far
  // body is 5 away, out of reach.
  EXPECT_THAT(near->Velocity(), IsNear({6, 0, 0}));
  EXPECT_EQ(far->Velocity(), Vec3(0));
}

TEST_F(Bodies, FramesShowEvenMotionWhileStepsSeeTheTruePose) {
  const Ref<Steering> mover = Floating()->Object().AddComponent<Steering>();
  mover->wanted = {6, 0, 0};
  Frames(3);
  for (int i = 0; i < 20; ++i) {
    const float before = mover->Object().Position().x;
    Frames();
    // A frame is 1/60 s and a step 1/50 s, so without blending some frames would show no motion
    // and others a whole step of 0.12. Shown positions advance by an even 6 / 60 = 0.1, while the
    // trail keeps to the steps.
    ASSERT_NEAR(mover->Object().Position().x - before, 0.1f, 1e-3f);
  }
  for (std::size_t i = 0; i < mover->trail.size(); ++i) ASSERT_NEAR(mover->trail[i].x, 0.12f * i, 1e-4f);

  // Turning it between steps does not hold it back, and moving it leaves no streak.
  const float reached = mover->GetComponent<Rigidbody>()->Position().x;
  mover->Object().SetRotation(FromYaw(90));
  EXPECT_EQ(mover->GetComponent<Rigidbody>()->Position().x, reached);
  mover->Object().SetPosition({0, 0, 50});
  Frames();
  EXPECT_THAT(mover->Object().Position(), IsNear({0, 0, 50}, 0.12f));
  EXPECT_THAT(mover->Object().Forward(), IsNear(kRight));
}

TEST_F(Bodies, AKinematicBodyPushesWithTheCollidersOfItsChildren) {
  Floor();
  const auto plough = Spawn<Rigidbody>(
      "{Rigidbody: {isKinematic: true}, children: {Blade: {at: [1, 0.5, 0], scale: [0.2, 1, 2], BoxCollider: {}}}}");
  const auto crate = Spawn<Rigidbody>("{at: [2, 0.25, 0], Rigidbody: {}, BoxCollider: {size: 0.5}}");
  Pass(1);
  // The blade's front is at 1.1 and travels 2, to 3.1; the crate's half size of 0.25 puts its
  // centre at 3.35. The collider sits on a child, yet moves and pushes with the parent's body.
  for (int i = 0; i < 100; ++i, Steps()) plough->MovePosition(plough->Position() + kRight * 0.02f);
  EXPECT_THAT(plough->Position(), IsNear({2, 0, 0}));
  EXPECT_THAT(crate->Position(), IsNear({3.35f, 0.25f, 0}, 0.03f));
}

TEST_F(Bodies, ACarriedThingFollowsItsCarrierAndFliesOnceLetGo) {
  Floor();
  const Ref<Steering> walker = Walker("[0, 0, 0]");
  const auto item =
      Spawn<Rigidbody>("{at: [0.2, 0.5, 0], Rigidbody: {isKinematic: true}, SphereCollider: {radius: 0.1}}");
  // The item overlaps the walker's capsule, so as its child it must not push it aside: x stays 0
  // during the walk.
  item->Object().SetParent(walker->Object());
  walker->wanted = {0, 0, 3};
  Pass(1);
  EXPECT_NEAR(walker->Object().Position().x, 0, 1e-3f);
  EXPECT_THAT(item->Object().LocalPosition(), IsNear({0.2f, 0.5f, 0}, 1e-4f));

  item->Object().SetParent(nullptr);
  item->Object().SetPosition({2, 1, 0});
  // Released only after it has been unparented and moved clear, and given its speed last. In one
  // second 4 a second carries it from x = 2 to 6.
  item->isKinematic = false;
  item->SetVelocity({4, 4, 0});
  Steps(50);
  EXPECT_THAT(item->Position(), IsNear({6, 1, 0}, 0.1f));
}

TEST_F(Bodies, BadInputDoesNotSpread) {
  Floor();
  const auto body = Spawn<Rigidbody>("{at: [0, 1, 0], scale: 0, Rigidbody: {mass: 0}, BoxCollider: {}}");
  body->SetVelocity(Vec3(NAN));
  body->AddForce(Vec3(INFINITY));
  body->AddExplosionForce(1, Vec3(NAN), 1);
  body->MovePosition(Vec3(NAN));
  body->drag = NAN;
  body->GetComponent<BoxCollider>()->size = Vec3(NAN);
  Pass(2);
  // With a scale of 0 the box has no height, so its centre comes to rest on the floor itself.
  // Reaching it shows that the bad values were dropped while gravity and contact still worked.
  EXPECT_THAT(body->Object().Position(), IsNear({0, 0, 0}, 0.01f));
}

}  // namespace
}  // namespace engine
