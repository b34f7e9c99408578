/*
 * Flies the flying minigame through whole runs to check its ending, portal, boosts, tiles,
 * pick-ups, hurdles, sounds and pause card. StartFlight lays a test's changes over the course,
 * with the finish either near enough to reach or at 100000, out of the way. Each test waits for
 * isInitialized before it acts on the plane or the run. Run, Plane and Course look the live
 * objects up through GameManager's static instance on each call, so they need a started flight.
 * Some tests call the plane's methods directly instead of steering it into things.
 */
#include "drive/fingers.h"
#include "engine/audio/audio_source.h"
#include "engine/device/preferences.h"
#include "engine/physics/rigidbody.h"
#include "game/minigames/flying/custom_dynamic_joystick.h"
#include "game/minigames/flying/environment_controller.h"
#include "game/minigames/flying/flight_settings.h"
#include "game/minigames/flying/game_manager.h"
#include "game/minigames/flying/ground_tile_manager.h"
#include "game/minigames/flying/plane_controller.h"
#include "game/minigames/flying/sfx_manager.h"
#include "support/engine_fixture.h"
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

  // The callback counts and then returns false through the comma operator, so the search finds no
  // match and visits the whole tree. Hidden objects count too, so a pooled object that is switched
  // off is not mistaken for one that is gone.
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
  // A reference to the running count, so the wait below sees it change; a copy would stay at its
  // first value.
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
  // The portal opens past 100, well before the finish at 150, so the plane reaches the finish with
  // collisions off.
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
  // The second boost comes 0.2 s into the first, which lasts 2 s. At 1.2 s both still hold, so the
  // speed is 1.5 * 1.5 = 2.25 times the old one.
  Run().ActivateBoost();
  Do("wait 1");
  EXPECT_NEAR(Plane().planeSpeed(), before * 2.25f, 1e-4f);
  // At 3.2 s both are over. Each ends by a factor of 0.67, not by an exact division, so 2.25 *
  // 0.67 * 0.67 leaves about 1.01 times the speed before.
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
  // The first tile starts bare, with no hurdle shown and nothing on its pick-up points.
  const GroundTileManager& firstTile = *first->Object().GetComponent<GroundTileManager>();
  EXPECT_EQ(Visible(firstTile._hurdles), 0);
  for (const Ref<Transform>& point : firstTile._powerUpPoints) EXPECT_EQ(point->Object().ChildCount(), 0);

  Until([] { return Run().isInitialized; }, 3);
  const float last = course._visibleTiles.back()->LocalPosition().z;
  // A tile that has been passed moves from the front of the list to the back, so the first one
  // turning up there marks one recycling.
  Until([&] { return course._visibleTiles.back() == first; }, 5);
  EXPECT_NEAR(first->LocalPosition().z - course._visibleTiles[1]->LocalPosition().z, 100, 1e-3f);
  // The tiles move, so the old last position plus one tile length of 100 is corrected by the
  // distance covered since; the margin allows for movement between frames.
  EXPECT_LT(std::abs(first->LocalPosition().z - (last + 100 - course._distanceCovered)), 1.5f);

  Do("wait 40");  // Each spot has had both kinds by now.
  const int warm = CountBelow(course.Object());
  // By now hidden objects must be reused: one new object in these 40 s would change the count.
  Do("wait 40");
  EXPECT_EQ(CountBelow(course.Object()), warm);
}

// Faster than a pick-up is deep in each step, boosted twice at the top of its speed.
TEST_F(Flight, SkipsNoPickUpAtTopSpeedAndKeepsToItsBounds) {
  // The coins lie 12 apart in one line and end long before the finish at 600, so the run cannot
  // end with some still ahead.
  StartFlight(
      R"({children: {Finish: {at: [0, 0, 600]}, Row: {children: {Coin_$i: {each: {i: 30}, from: Minigames/Flight/Coin,
                  at: [5, 6.5, =60 + $i * 12], scale: 1}}}}})");
  Until([] { return Run().isInitialized; }, 3);
  // The top of the speed range times two boosts, set directly, so there is no need to wait for
  // either.
  Plane()._planeSpeed = Plane()._speedBounds.y * 1.5f * 1.5f;
  // Lives outside the polling function, so the same finger stays down while the plane is pushed up
  // and to the right against its bounds.
  drive::Thumb thumb;
  Until([&] {
    thumb.Hold({1, 1});
    if (Run().isGameOver) return true;  // It glides off now.
    const Vec3 place = Plane().Object().LocalPosition();
    EXPECT_LE(place.x, Plane()._planeBounds.xMax);
    EXPECT_LE(place.y, Plane()._planeBounds.yMax);
    return false;
  });
  int collected = 0;
  // A coin that has been taken is switched off but stays a child of the row.
  for (const Ref<SceneObject>& coin : Run().Object().Find("Row")->Children()) collected += !coin->IsActiveSelf();
  EXPECT_EQ(collected, 30);
}

TEST_F(Flight, AHurdleCrashFailsTheRunAndAHammerBreaksOne) {
  StartFlight(
      "{children: {Finish: {at: [0, 0, 100000]}, Cloud: {from: Minigames/Flight/Hurdle, at: [0, 3, 400], scale: 6}}}");
  Until([] { return Run().isInitialized; }, 3);
  // Without a hammer the call must refuse; with one it succeeds and uses it up.
  EXPECT_FALSE(Run().UseHammer());
  Run().AddHammer(1);
  EXPECT_TRUE(Run().UseHammer());
  EXPECT_EQ(Run()._hammerCount, 0);
  SceneObject& cloud = *Run().Object().Find("Cloud");
  // Struck directly from far off; within 0.35 s the hurdle has shrunk to nothing.
  Plane().HammerStrike(cloud);
  Do("wait 0.35");
  EXPECT_THAT(cloud.LocalScale(), support::IsNear(Vec3(0)));

  const int& failed = Count(LevelsManager::LevelFail);
  Plane().CrashIntoHurdle();
  // No frame runs between the crash and this check, so the failure has to be reported within the
  // call itself.
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(Run().isGameOver);
  const float height = Plane().Object().Position().y;
  Do("wait 1");  // It may be climbing as it crashes.
  // The body is no longer kinematic, so physics takes over and the plane falls.
  EXPECT_FALSE(Plane().GetComponent<Rigidbody>()->isKinematic);
  EXPECT_LT(Plane().Object().Position().y, height);
}

TEST_F(Flight, ItsSoundsKeepToTheMinigamesOwnSwitch) {
  StartFlight("{children: {Finish: {at: [0, 0, 100000]}}}");
  Until([] { return Run().isInitialized; }, 3);
  SFXManager& sounds = **SFXManager::instance;
  sounds.ToggleSound();
  EXPECT_EQ(Preferences::Current().GetInt("Sound", 1), 0);
  // Stopped by hand, to show that nothing starts the loop again while sound is off. After the
  // switch back, the test asks for the coin alone, and the loop must return by itself.
  sounds._flying->Stop();
  sounds.Play(SoundType::Coin);
  sounds.Click();
  Do("wait 0.2");
  EXPECT_FALSE(sounds._coinCollect->IsPlaying());
  EXPECT_FALSE(sounds._click->IsPlaying());
  EXPECT_FALSE(sounds._flying->IsPlaying());
  sounds.ToggleSound();
  sounds.Play(SoundType::Coin);
  EXPECT_TRUE(sounds._coinCollect->IsPlaying());
  Do("wait 0.2");
  EXPECT_TRUE(sounds._flying->IsPlaying());
  EXPECT_GE(sounds._flying->volume, 0.2f);
}

// The switches are the minigames' own: they live in the save file, and the card shows them as they were left.
TEST_F(Flight, ItsPauseCardHoldsThePlaneAndItsSwitchesStickAcrossRuns) {
  StartFlight("{children: {Finish: {at: [0, 0, 100000]}}}");
  Until([] { return Run().isInitialized; }, 3);
  SFXManager& sounds = **SFXManager::instance;
  FlightSettings& settings = *Run().Object().Find("Screen")->GetComponent<FlightSettings>();
  Do("wait 0.5");
  ASSERT_TRUE(sounds._flying->IsPlaying());

  Do("tap PauseRun");
  EXPECT_TRUE(GameManager::IsGamePaused());
  EXPECT_FALSE(sounds._flying->IsPlaying());
  const float z = Plane().Object().Position().z;
  Do("wait 1");
  // Exact equality is meant: a paused plane does not drift at all.
  EXPECT_EQ(Plane().Object().Position().z, z);
  EXPECT_TRUE(settings.soundOn->IsActive() && settings.musicOn->IsActive() && settings.vibrationOn->IsActive());

  // Each word names both the preference and the end of the button's operation.
  for (const char* key : {"Sound", "Music", "Vibration"}) {
    Do(fmt::format("tap Toggle{}", key));
    EXPECT_EQ(Do(fmt::format("pref {}", key))["value"], 0) << key;
  }
  EXPECT_TRUE(settings.soundOff->IsActive() && settings.musicOff->IsActive() && settings.vibrationOff->IsActive());
  EXPECT_FALSE(settings.soundOn->IsActive());
  Do("tap ResumeRun\nwait 1");
  EXPECT_FALSE(GameManager::IsGamePaused());
  EXPECT_GT(Plane().Object().Position().z, z);
  EXPECT_FALSE(sounds._flying->IsPlaying());  // Sound is off.

  Do("tap PauseRun\ntap ToggleSound");
  // The tap that turns sound on is itself heard, even while the run is paused.
  EXPECT_TRUE(sounds._click->IsPlaying());
  Do("tap ResumeRun\nwait 0.2");
  EXPECT_TRUE(sounds._flying->IsPlaying());

  Do("quit");
  // Sound was switched twice and is on again; Music was switched once and stays off.
  EXPECT_EQ(Do("pref Sound")["value"], 1);
  EXPECT_EQ(Do("pref Music")["value"], 0);
  StartFlight("{children: {Finish: {at: [0, 0, 100000]}}}");
  Until([] { return Run().isInitialized; }, 3);
  Do("tap PauseRun");
  // Looked up again because `settings` belongs to the run that ended with the quit.
  FlightSettings& again = *Run().Object().Find("Screen")->GetComponent<FlightSettings>();
  EXPECT_TRUE(again.soundOn->IsActive() && again.musicOff->IsActive() && again.vibrationOff->IsActive());
}

}  // namespace
}  // namespace game
