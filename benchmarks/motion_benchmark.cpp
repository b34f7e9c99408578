/*
 * Times a frame of characters walking in a furnished house, and the building of that house's
 * navigation mesh. Both benchmarks start from a House, which instantiates the rooms before any
 * timing. In the first, agents get a new destination when they have no path, while a component
 * steers a physics body. In the second, a path across the house checks that the rebuilt mesh joins
 * the rooms.
 */
#include <benchmark/benchmark.h>

#include "engine/base/math/random.h"
#include "engine/content/library.h"
#include "engine/content/schema.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/run/run.h"

namespace engine {
namespace {

/// Six rooms of 8 by 8 metres, each with doors, 25 pieces of furniture and 4 triggers: 204 colliders.
const char* const kHouse = R"(
NavSurface: {}
children:
  Room$r:
    each: {r: 6}
    at: [=$r % 3 * 8, 0, =floor($r / 3) * 8]
    children:
      Floor: {at: [4, -0.1, 4], BoxCollider: {size: [8, 0.2, 8]}}
      South$i: {each: {i: 2}, at: [=1.65 + $i * 4.7, 1.5, 0], BoxCollider: {size: [3.3, 3, 0.2]}}
      West$i: {each: {i: 2}, at: [0, 1.5, =1.65 + $i * 4.7], BoxCollider: {size: [0.2, 3, 3.3]}}
      Table: {at: [4, 0.4, 4], yaw: =$r * 20, BoxCollider: {size: [1.8, 0.8, 1]}}
      Cupboard$i: {each: {i: 8}, at: [=0.5 + $i % 4 * 0.7, 1, =0.5 + floor($i / 4) * 7], BoxCollider: {size: [0.7, 2, 0.7]}}
      Chair$i: {each: {i: 8}, at: [=5.5 + $i % 4 * 0.6, 0.3, =1 + floor($i / 4) * 6], yaw: =$i * 25, BoxCollider: {size: 0.5}}
      Plant$i: {each: {i: 8}, at: [=4 + 3.9 * sin(30 + $i * 90 + floor($i / 4) * 30), 0.5, =4 + 3.9 * cos(30 + $i * 90 + floor($i / 4) * 30)], CapsuleCollider: {radius: 0.2, height: 1}}
      Pad$i: {each: {i: 4}, at: [=1 + $i * 2, 0, 2], SphereCollider: {isTrigger: true}}
)";

// One adult starts in each room: number 4 stands at x = 2 + 1 * 8 = 10 and z = 2.5 + 1 * 8 = 10.5.
// The child is not kinematic, and its frozen rotation keeps it upright when it bumps into things.
const char* const kPeople = R"(
children:
  Adult$i:
    each: {i: 6}
    at: [=2 + $i % 3 * 8, 0, =2.5 + floor($i / 3) * 8]
    NavAgent: {speed: 2}
    Rigidbody: {isKinematic: true}
    CapsuleCollider: {center: [0, 0.9, 0], radius: 0.35, height: 1.8}
  Child:
    at: [12, 0, 2.5]
    Rigidbody: {mass: 50, freezeRotation: xyz}
    CapsuleCollider: {center: [0, 0.5, 0], radius: 0.25, height: 1}
)";

// Three rooms by two span 24 by 16 metres, so this stays a metre inside the outer edge.
Vec3 Anywhere() { return {Random::Game().Range(1.0f, 23.0f), 0, Random::Game().Range(1.0f, 15.0f)}; }

/// Walks about the house, probing the ground as a character does.
struct Roamer : Component {
  void OnStep(float) override {
    const Vec3 at = Object().Position();
    if (Clock::FrameCount() % 90 == 1) heading_ = Normalized(Anywhere() - at);
    // Comes after the random choice so that it wins: near the edge the way back to the middle of
    // the house replaces any other heading.
    if (at.x < 1 || at.x > 23 || at.z < 1 || at.z > 15) heading_ = Normalized(Flat(Vec3(12, 0, 8) - at));
    // The ray starts half a metre up, clear of the floor's top at 0. Its result goes unused, so
    // the compiler must be kept from dropping the call.
    benchmark::DoNotOptimize(Physics::Raycast({at + kUp * 0.5f, -kUp}, 10));
    const Ref<Rigidbody> body = GetComponent<Rigidbody>();
    // Only the horizontal part is set. The vertical speed is kept, or falling would be cancelled
    // at each step.
    body->SetVelocity(Flat(heading_) * 3.0f + kUp * body->Velocity().y);
  }

 private:
  Vec3 heading_ = kRight;
};

struct House {
  House() {
    content.Add("House", kHouse);
    content.Add("People", kPeople);
    Instantiate("House");
  }

  ContentLibrary content{{}};
  // Declared after the content that it is built on, so it is made later and destroyed first.
  Run run{content, {}};
};

void FrameOfSixAgentsAndACapsuleInSixRooms(benchmark::State& state) {
  House house;
  const Ref<SceneObject> people = Instantiate("People");
  people->Find("Child")->AddComponent<Roamer>();
  const std::vector<Ref<NavAgent>> agents = people->GetComponentsInChildren<NavAgent>();
  // An untimed frame of no length, so that work done only in the first frame stays out of the
  // measurement.
  house.run.Frame(0);
  for (auto _ : state) {
    for (const Ref<NavAgent>& agent : agents) {
      if (!agent->HasPath()) agent->SetDestination(Anywhere());
    }
    house.run.Frame(1.0 / 60);
  }
}
BENCHMARK(FrameOfSixAgentsAndACapsuleInSixRooms)->Unit(benchmark::kMillisecond);

void BuildNavigationMeshOfSixRooms(benchmark::State& state) {
  House house;
  for (auto _ : state) {
    NavSurface::Rebuild();
    // From the first room to the last, in the opposite corner of the house.
    const std::optional<NavPath> across = NavMesh::FindPath({2, 0, 2.5f}, {22, 0, 13});
    if (!across || !across->isComplete) state.SkipWithError("the rooms are not joined");
  }
}
BENCHMARK(BuildNavigationMeshOfSixRooms)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
