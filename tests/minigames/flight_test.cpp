#include "game/minigames/flying/environment_controller.h"
#include "game/minigames/flying/game_manager.h"
#include "game/minigames/flying/ground_tile_manager.h"
#include "game/minigames/flying/plane_controller.h"
#include "support/run_fixture.h"

namespace game {
namespace {

using namespace OmraTeam::Minigames::Flying;

struct Flight : support::RunTest {
  static GameManager& Run() { return **GameManager::instance; }
  static PlaneController& Plane() { return *Run()._planeController; }
  static EnvironmentController& Course() {
    return *Run().Object().Find("Course")->GetComponent<EnvironmentController>();
  }

  static int CountBelow(SceneObject& root) {
    int count = 0;
    root.AnyInTree(Include::Hidden, [&](SceneObject&) { return ++count, false; });
    return count;
  }
  static int Visible(const std::vector<Ref<Transform>>& objects) {
    return static_cast<int>(
        std::ranges::count_if(objects, [](const auto& object) { return object->Object().IsActiveSelf(); }));
  }
};

TEST_F(Flight, GlidesInAndEndsTwoSecondsAfterTheFinishWithoutContactsMeanwhile) {
  StartFlight("{children: {Finish: {at: [0, 0, 90]}}}");
  Until([] { return Run().isInitialized; }, 3);
  EXPECT_TRUE(Run()._joystick->IsActive());
  const int& ended = Count(LevelsManager::MiniGameEnd);
  Until([] { return Run().isGameOver; });
  const double finish = Now();
  EXPECT_FALSE(Run()._joystick->IsActive());
  Until([&] { return ended > 0; }, 5);
  EXPECT_NEAR(Now() - finish, 2, 0.05);
  Until([] { return Hub().Player->IsActive(); }, 10);
  EXPECT_FALSE(Run().Object().IsActive());
}

// A finish that came during a portal would otherwise leave the run without an end.
TEST_F(Flight, TheFinishCountsDuringAPortal) {
  StartFlight("{children: {Finish: {at: [0, 0, 150]}}}");
  Until([] { return Run().isInitialized; }, 3);
  Until([] { return Plane().Object().LocalPosition().z > 100; });
  Plane().TogglePortal(true);
  EXPECT_FALSE(Plane()._collisionEnabled);
  Until([] { return Run().isGameOver; }, 3);
}

TEST_F(Flight, BoostsStackWithoutAGuardAndUnwindToAboutTheSpeedBefore) {
  StartFlight("{FlightManager: {_boostDuration: 2}, children: {Finish: {at: [0, 0, 100000]}}}");
  Until([] { return Run().isInitialized; }, 3);
  Run()._score = -100;
  const float before = Plane().planeSpeed();
  Run().ActivateBoost();
  Do("wait 0.2");
  Run().ActivateBoost();
  Do("wait 1");
  EXPECT_NEAR(Plane().planeSpeed(), before * 2.25f, 1e-4f);
  Do("wait 2");
  EXPECT_NEAR(Plane().planeSpeed(), before * 1.5f * 1.5f * 0.67f * 0.67f, 1e-4f);
}

TEST_F(Flight, TheCourseRecyclesItsTilesAndOnceWarmMakesNothingNew) {
  StartFlight(
      R"({children: {Finish: {at: [0, 0, 100000]}, Course: {EnvironmentController: {_moveSpeed: 1, powerUpInfos: [
                   {name: Boost, prefab: Minigames/Flight/Boost, spawnProbability: .5},
                   {name: Coins, prefab: Minigames/Flight/Coin, spawnProbability: 1}]}}}})");
  EnvironmentController& course = Course();
  const Ref<Transform> first = course._visibleTiles.front();
  const GroundTileManager& firstTile = *first->Object().GetComponent<GroundTileManager>();
  EXPECT_EQ(Visible(firstTile._hurdles), 0);
  for (const Ref<Transform>& point : firstTile._powerUpPoints) EXPECT_EQ(point->Object().ChildCount(), 0);

  Until([] { return Run().isInitialized; }, 3);
  const float last = course._visibleTiles.back()->LocalPosition().z;
  Until([&] { return course._visibleTiles.back() == first; }, 5);
  EXPECT_NEAR(first->LocalPosition().z - course._visibleTiles[1]->LocalPosition().z, 100, 1e-3f);
  EXPECT_LT(std::abs(first->LocalPosition().z - (last + 100 - course._distanceCovered)), 1.5f);

  Do("wait 40");  // Each spot has had both kinds by now.
  const int warm = CountBelow(course.Object());
  Do("wait 40");
  EXPECT_EQ(CountBelow(course.Object()), warm);
}

}  // namespace
}  // namespace game
