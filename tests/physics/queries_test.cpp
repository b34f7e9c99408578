/*
 * Checks rays, sphere casts, linecasts and overlaps against colliders whose answers can be worked
 * out by hand. Scenes are spawned from YAML, and the static Physics calls are compared with
 * distances, points and normals derived from the shapes. Where a test moves something,
 * SyncTransforms comes before the next query. RayFan is held against single rays instead of fixed
 * numbers.
 */
#include "engine/physics/physics.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using support::IsNear;

using Queries = support::EngineTest;

TEST_F(Queries, EveryShapeAnswersWithItsScaledSize) {
  // The number is how far the collider reaches from z = 10 towards the origin. A sphere's radius
  // grows with the largest scale: 0.5 * 3 = 1.5, plus 1 for the centre offset, gives 2.5. The
  // upright capsule takes the larger crosswise scale, regardless of sign: 0.3 * 2 = 0.6.
  const std::pair<const char*, float> cases[] = {
      {"BoxCollider: {size: [1, 1, 2]}, scale: 2", 2},
      {"BoxCollider: {size: [3, 1, 1]}, yaw: 90", 1.5f},
      {"SphereCollider: {center: [0, 0, -1]}, scale: [1, 3, 1]", 2.5f},
      {"CapsuleCollider: {radius: 0.3}, scale: [2, 1, -1]", 0.6f},
      {"CapsuleCollider: {direction: Z, height: 3}", 1.5f},
  };
  for (const auto& [fields, reach] : cases) {
    SCOPED_TRACE(fields);
    const auto collider = Spawn<Collider>(fmt::format("{{at: [0, 0, 10], {}}}", fields));
    const Vec3 front(0, 0, 10 - reach);
    const RayHit ray = Physics::Raycast({Vec3(0), kForward}).value();
    EXPECT_EQ(ray.collider, collider);
    EXPECT_THAT(ray.point, IsNear(front));
    EXPECT_THAT(ray.normal, IsNear(-kForward));
    const RayHit sphere = Physics::SphereCast({Vec3(0), kForward}, 0.25f, 20).value();
    EXPECT_NEAR(sphere.distance, front.z - 0.25f, 0.002f);
    EXPECT_THAT(sphere.point, IsNear(front, 0.002f));
    EXPECT_FALSE(Physics::Linecast(Vec3(0), front - kForward * 0.01f));
    EXPECT_FALSE(Physics::Raycast({{0, 0, 10}, kForward})) << "from inside";
    EXPECT_THAT(Physics::OverlapSphere(Vec3(0), front.z + 0.01f), testing::SizeIs(1));
    EXPECT_THAT(Physics::OverlapSphere(Vec3(0), front.z - 0.01f), testing::IsEmpty());

    // Disabled, the collider still answers for its own shape. This also takes it out of the
    // queries, so the next case, spawned at the same place, is alone there.
    collider->SetEnabled(false);
    EXPECT_THAT(collider->ClosestPoint(Vec3(0)), IsNear(front));
    EXPECT_NEAR(collider->WorldBounds().min.z, front.z, 1e-3f);
  }
}

TEST_F(Queries, AGlancingRayFindsTheSideOfASphere) {
  Spawn("{at: [0.6, 0, 5], SphereCollider: {radius: 1}}");
  const RayHit hit = Physics::Raycast({Vec3(0), kForward}).value();
  // The ray passes 0.6 from the centre and so enters sqrt(1 - 0.36) = 0.8 before it: 5 - 0.8 =
  // 4.2. From x = -0.41 it passes 1.01 away and misses.
  EXPECT_NEAR(hit.distance, 4.2f, 0.002f);
  EXPECT_THAT(hit.normal, IsNear({-0.6f, 0, -0.8f}, 0.01f));
  EXPECT_FALSE(Physics::Raycast({{-0.41f, 0, 0}, kForward}));
}

TEST_F(Queries, ARayFindsTheSideAndTheEndsOfACapsuleLyingAcrossIt) {
  // Its core runs from x = 0 to x = 2.
  Spawn("{at: [1, 0, 5], CapsuleCollider: {direction: X, height: 3, radius: 0.5}}");
  // Beyond the core the round end answers: x = -0.3 is 0.3 past it, sqrt(0.25 - 0.09) = 0.4, so
  // the hit is at 5 - 0.4 = 4.6 and the normal is (-0.3, 0, -0.4) / 0.5.
  const struct {
    float x;
    float distance;
    Vec3 normal;
  } cases[] = {{0.3f, 4.5f, -kForward},
               {1.9f, 4.5f, -kForward},
               {-0.3f, 4.6f, {-0.6f, 0, -0.8f}},
               {2.3f, 4.6f, {0.6f, 0, -0.8f}}};
  for (const auto& [x, distance, normal] : cases) {
    SCOPED_TRACE(x);
    const RayHit hit = Physics::Raycast({{x, 0, 0}, kForward}).value();
    EXPECT_NEAR(hit.distance, distance, 0.002f);
    EXPECT_THAT(hit.normal, IsNear(normal, 0.01f));
  }
  EXPECT_FALSE(Physics::Raycast({{-0.51f, 0, 0}, kForward}));
  EXPECT_FALSE(Physics::Raycast({{1, 0.51f, 0}, kForward}));
  EXPECT_NEAR(Physics::Raycast({{-5, 0.3f, 5}, kRight}).value().distance, 4.6f, 0.002f) << "along its core";
}

TEST_F(Queries, ABallStopsWhereItsCentreIsBothRadiiFromTheCoreOfABallOrCapsule) {
  // Each lies 5 m ahead of its own lane; the ball, of radius 0.25, starts `from` across the lane.
  const struct {
    const char* collider;
    Vec3 from;
    float distance;
    Vec3 normal;
  } cases[] = {
      {"SphereCollider: {radius: 1}", {-0.6f, 0, 0}, 3.90341f, {-0.48f, 0, -0.87727f}},
      {"CapsuleCollider: {direction: X, height: 3, radius: 0.5}", {0, 0, 0}, 4.25f, -kForward},
      {"CapsuleCollider: {direction: X, height: 3, radius: 0.5}", {1.3f, 0, 0}, 4.31261f, {0.4f, 0, -0.91652f}},
      {"CapsuleCollider: {height: 2, radius: 0.5}", {0, 0.2f, 0}, 4.25f, -kForward},
      {"CapsuleCollider: {height: 2, radius: 0.5}", {0, 1, 0}, 4.44098f, {0, 0.66667f, -0.74536f}},
  };
  float x = 0;
  for (const auto& [collider, from, distance, normal] : cases) {
    SCOPED_TRACE(collider);
    // Earlier colliders stay in the world; 10 m between lanes keeps them out of a cast's way.
    const Vec3 lane(x += 10, 0, 0);
    Spawn(fmt::format("{{at: [{}, 0, 5], {}}}", lane.x, collider));
    Physics::SyncTransforms();
    // For the third case the radii add up to 0.75, the core ends at x = 1 and the ball starts at
    // 1.3: sqrt(0.5625 - 0.09) = 0.68739, so it stops at 5 - 0.68739 = 4.31261, and the normal's x
    // is 0.3 / 0.75 = 0.4.
    const RayHit hit = Physics::SphereCast({lane + from, kForward}, 0.25f, 10).value();
    // A cast stops within half a millimetre.
    EXPECT_NEAR(hit.distance, distance, 5e-4f);
    EXPECT_THAT(hit.normal, IsNear(normal, 5e-4f));
    EXPECT_THAT(hit.point, IsNear(lane + from + kForward * distance - normal * 0.25f, 5e-4f));
  }
}

TEST_F(Queries, FiltersChooseAmongHitsThatComeNearestFirst) {
  const Ref<SceneObject> row = Spawn(R"(
children:
  Far: {at: [0, 0, 9], layer: Ground, BoxCollider: {}}
  Zone: {at: [0, 0, 3], BoxCollider: {isTrigger: true}}
  Near: {at: [0, 0, 6], BoxCollider: {}})");
  // The direction is five units long, yet distances come out in metres: 6 - 0.5 = 5.5 for Near.
  const Ray ray{Vec3(0), kForward * 5.0f};
  std::vector<std::string> names;
  for (const RayHit& hit : Physics::RaycastAll(ray)) names.push_back(hit.collider->Object().name);
  EXPECT_THAT(names, testing::ElementsAre("Zone", "Near", "Far"));
  EXPECT_NEAR(Physics::Raycast(ray, 20, {LayerMask::All(), Triggers::Ignore}).value().distance, 5.5f, 1e-4f);
  EXPECT_NEAR(Physics::Raycast(ray, 20, LayerMask::Named({"Ground"})).value().distance, 8.5f, 1e-4f);

  row->SetPosition({0, 0, 1});
  Physics::SyncTransforms();
  EXPECT_NEAR(Physics::Raycast(ray).value().distance, 3.5f, 1e-4f);
}

TEST_F(Queries, AFanOfRaysFindsWhatEachRayFindsAlone) {
  Spawn(R"(
children:
  Turned: {at: [2, 0, 1], yaw: 30, BoxCollider: {size: [1, 2, 0.4]}}
  Behind: {at: [3.2, 0, 1.6], BoxCollider: {}}
  Astride: {at: [3.5, 0.375, -0.2], BoxCollider: {size: [0.3, 0.45, 1.2]}}
  Ball: {at: [-1.5, 0.2, 2], SphereCollider: {radius: 0.4}}
  Lying: {at: [0, 0, -2], CapsuleCollider: {direction: X, height: 3, radius: 0.3}}
  Zone: {at: [-2, 0, -1], BoxCollider: {isTrigger: true}}
  Floor: {at: [0, -0.5, 0], layer: Ground, BoxCollider: {size: [20, 0.2, 20]}}
  Outside: {at: [6, 0, 0], BoxCollider: {}})");
  const Vec3 origin(0.1f, 0.05f, 0);
  const QueryFilter filter(LayerMask::Named({"Default"}), Triggers::Ignore);
  // All round, and narrowed to wedges: one across the direction where turns wrap, one across the back.
  const RayFan fans[] = {{origin, 4, filter},
                         {origin, 4, filter, YawDirection(80), 35},
                         {origin, 4, filter, YawDirection(200), 120},
                         {origin, 4, filter, YawDirection(10), 0}};
  for (const RayFan& fan : fans) {
    SCOPED_TRACE(&fan - fans);
    int hits = 0;
    for (int step = 0; step < 180; ++step) {
      SCOPED_TRACE(step);
      // Rays run level or climb or drop by 0.05 per metre. Astride's underside is at y = 0.15: a
      // level ray from 0.05 passes below it, while a climbing one along x is at 0.21 after 3.25 m
      // and hits.
      const Vec3 direction = YawDirection(step * 2.0f) + kUp * (float(step % 3 - 1) * 0.05f);
      const std::optional<RayHit> alone = Physics::Raycast({origin, direction}, 4, filter);
      // Directions outside a fan's wedge are asked as well, even of the fan narrowed to 0, and
      // must get the same answer, compared without tolerance.
      const std::optional<RayHit> together = fan.Raycast(direction, 4);
      ASSERT_EQ(alone.has_value(), together.has_value());
      if (!alone) continue;
      ++hits;
      EXPECT_EQ(together->collider, alone->collider);
      EXPECT_EQ(together->distance, alone->distance);
      EXPECT_EQ(together->normal, alone->normal);
    }
    // Two queries that find nothing agree as well, so a fair number of real hits is required.
    EXPECT_GT(hits, 40);
    EXPECT_EQ(fan.Raycast(kUp, 1).has_value(), Physics::Raycast({origin, kUp}, 1, filter).has_value());
  }
  EXPECT_EQ(fans[0].Raycast(kRight, 7).value().collider->Object().name, "Outside") << "beyond its reach, alone";
}

TEST_F(Queries, BadInputHitsNothing) {
  Spawn("{at: [0, 0, 3], BoxCollider: {}}");
  EXPECT_FALSE(Physics::Raycast({Vec3(0), Vec3(0)}));
  EXPECT_FALSE(Physics::Raycast({Vec3(NAN), kForward}));
  EXPECT_FALSE(Physics::SphereCast({Vec3(0), kForward}, NAN));
  EXPECT_FALSE(Physics::Raycast({Vec3(0), kForward}, NAN));
  EXPECT_THAT(Physics::OverlapSphere(Vec3(NAN), 5), testing::IsEmpty());
  // The same box is hit with an endless range, which shows that the misses above come from the
  // input and not from the scene.
  EXPECT_TRUE(Physics::Raycast({Vec3(0), kForward}, INFINITY));
}

}  // namespace
}  // namespace engine
