/*
 * Plays the statue minigame inside a real arena level, where it stands in for the throw. SetUp
 * steers the player until the breaker is active, and the tests then tap at the statue's place on
 * the screen. The counters from Count are references that go on changing as events fire, so they
 * are taken before the taps and read after.
 */
#include "engine/camera/camera.h"
#include "engine/device/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/minigames/statue_breaker.h"
#include "support/arena_fixture.h"

namespace game {
namespace {

struct Statue : support::ArenaTest {
  void SetUp() override {
    Start("{hasMiniGameAtReaction: true, miniGameObject: Game}",
          "{children: {Game: {from: Minigames/Statue, at: [30, 0, 0]}, Plinth: {at: [1, 0, 9]}}}");
    const int& thrown = Count(LevelsManager::PlayerThrowEvent);
    Steer({0, 1}, [] { return Breaker() && Breaker()->IsActiveAndEnabled(); });
    // Reaching the statue must not count as a throw.
    EXPECT_EQ(thrown, 0);
  }

  static Ref<StatueBreaker> Breaker() { return FindComponent<StatueBreaker>(); }
  static Vec2 OnTheStatue() {
    // Projected afresh on each call, so a tap still lands if the camera has moved.
    return Vec2(Camera::Main()->WorldToScreen(Breaker()->GetComponent<Collider>()->WorldBounds().Center()));
  }

  /// A quick one, begun and ended in one frame.
  void Tap(Vec2 point) {
    Input::Send(TouchEvent{TouchPhase::Began, point, 4});
    Input::Send(TouchEvent{TouchPhase::Ended, point, 4});
    driver.Frame();
  }
};

TEST_F(Statue, TenHitsInARowBreakItAndTheTaskGoesOnAsIfThrown) {
  EXPECT_TRUE(Breaker()->handTutorial->IsActiveSelf());  // The last tap was at the start of time.
  Do("wait 0.5");                                        // The camera settles on it.
  const int& thrown = Count(LevelsManager::PlayerThrowEvent);
  const int& reached = Count(LevelsManager::TargetReached);
  for (int hit = 1; hit <= 9; ++hit) Tap(OnTheStatue());
  EXPECT_TRUE(Breaker()->IsEnabled());
  EXPECT_FALSE(Breaker()->handTutorial->IsActiveSelf());
  Tap(OnTheStatue());
  EXPECT_FALSE(Breaker()->IsEnabled());
  EXPECT_TRUE(Breaker()->brokenStatue->IsActive());
  for (const Ref<SceneObject>& piece : Breaker()->statuePieces)
    EXPECT_FALSE(piece->GetComponent<Rigidbody>()->isKinematic);

  // Kept now, because Breaker() searches the scene again and the game object is about to be
  // hidden.
  const Ref<StatueBreaker> statue = Breaker();
  Do("wait 1.4");
  // The throw is reported between 1.4 and 1.6 s after the break, not at the last tap.
  EXPECT_EQ(thrown, 0);
  Do("wait 0.2");
  EXPECT_FALSE(statue->miniGameObject->IsActive());
  EXPECT_EQ(thrown, 1);
  EXPECT_EQ(reached, 1);
}

TEST_F(Statue, TheBarDrainsBetweenHitsAndATapBesideItOnlyWakesTheHint) {
  Do("wait 0.5");
  for (int hit = 0; hit < 3; ++hit) Tap(OnTheStatue());
  const float progress = Breaker()->progress;
  // Each hit adds 0.1, and the bar loses about 0.1 a second.
  EXPECT_NEAR(progress, 0.3f, 0.01f);
  Do("wait 1");
  EXPECT_NEAR(Breaker()->progress, progress - 0.1f, 0.01f);
  EXPECT_TRUE(Breaker()->handTutorial->IsActiveSelf());

  Tap(OnTheStatue() + Vec2(400, 0));
  EXPECT_FALSE(Breaker()->handTutorial->IsActiveSelf());
  // A hit would have lifted the bar back to about 0.3, so staying below 0.2 shows that the miss
  // added nothing.
  EXPECT_LT(Breaker()->progress, progress - 0.1f);
  Do("wait 4");
  // About 0.2 was left, which is gone in two seconds. The other two show that the bar stops at 0.
  EXPECT_FLOAT_EQ(Breaker()->progress, 0);
  EXPECT_TRUE(Breaker()->handTutorial->IsActiveSelf());
}

}  // namespace
}  // namespace game
