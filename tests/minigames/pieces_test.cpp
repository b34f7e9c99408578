/*
 * Drives small minigame components one at a time in a bare test engine. Each test spawns objects
 * from a short text description, lets simulated time pass with Pass (seconds) or Frames (count),
 * and then reads the component's own fields. A Ref to a destroyed object tests false, which is how
 * disappearance is seen. The swipe and coin tests have fixtures of their own, which send touches
 * or place detectors before they look. Order matters within a test, since later expectations build
 * on the time and state that earlier lines left.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/device/input.h"
#include "engine/device/preferences.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/visuals/label.h"
#include "game/minigames/coins.h"
#include "game/minigames/flying/flight_pieces.h"
#include "game/minigames/flying/sfx_manager.h"
#include "game/minigames/karting/swipe_manager.h"
#include "game/minigames/timer.h"
#include "game/minigames/utilities.h"
#include "support/engine_fixture.h"

namespace game::OmraTeam::Minigames {
namespace {

using Karting::SwipeManager;
using support::IsNear;

struct Pieces : support::EngineTest {};

TEST_F(Pieces, TheTimerShowsWholeSecondsAndCallsTimeUpOnce) {
  // Minutes and seconds are split without padding: 65 is 1 * 60 + 5 and reads "1 : 5", not "1 :
  // 05".
  for (const auto& [seconds, shown] : {std::pair{65, "1 : 5"}, {0, "0 : 0"}, {600, "10 : 0"}, {59, "0 : 59"}})
    EXPECT_EQ(Timer::Format(seconds), shown);

  const auto timer = Spawn<Timer>("Timer: {_timerText: Text}\nchildren: {Text: {Label: {}}}");
  int upCalls = 0;
  bool counts = true;
  // The third callable is asked whether time may run. It captures counts by reference, so the test
  // can freeze the timer by changing the variable. The text drops the fraction, so 2.5 reads as 2.
  timer->Initialize(
      2.5f, [&] { ++upCalls; }, [&] { return counts; });
  EXPECT_EQ(timer->_timerText->text, "0 : 2");
  Pass(2);
  EXPECT_FLOAT_EQ(timer->_countdownTime, 2.5f);  // Not started.

  timer->StartCountdown();
  Pass(0.9);
  counts = false;  // Frozen, and what it had gathered is kept.
  Pass(5);
  EXPECT_NEAR(timer->_tempTime, 0.9f, 0.02f);
  counts = true;
  // The kept 0.9 and these 0.2 pass a full second, so the text moves from 2 to 1. Had the freeze
  // thrown away the 0.9, it would still read 2.
  Pass(0.2);
  EXPECT_EQ(timer->_timerText->text, "0 : 1");
  Pass(3);
  EXPECT_EQ(upCalls, 1);
  EXPECT_FALSE(timer->_enableTimer);

  // Adding time to a timer that has run out starts it again without StartCountdown, and the
  // callback may then fire a second time.
  timer->AddTime(3);
  EXPECT_TRUE(timer->_enableTimer);
  Pass(4);
  EXPECT_EQ(upCalls, 2);
}

TEST_F(Pieces, ATimerWithoutAConditionCounts) {
  const auto timer = Spawn<Timer>("Timer: {}");
  // Both callables are empty and there is no text to write to. A missing condition has to mean "go
  // on", and the end must be reached without calling an empty handler.
  timer->Initialize(1, {}, {});
  timer->StartCountdown();
  Pass(2.5);
  // The count has gone below zero, not just down to it, by the time the timer has switched itself
  // off.
  EXPECT_LT(timer->_countdownTime, 0);
  EXPECT_FALSE(timer->_enableTimer);
}

TEST_F(Pieces, SelfDestructionWaitsItsTimeAndZeroKeepsTheObject) {
  const Ref<SceneObject> soon = Spawn("SelfDestruct: {selfdestruct_in: 1}");
  const Ref<SceneObject> never = Spawn("SelfDestruct: {selfdestruct_in: 0}");
  // The checks stand at 0.9 s and 1.1 s, on either side of the one second asked for. The object
  // with 0 is still there after 11.1 s, so zero means never and not at once.
  Pass(0.9);
  EXPECT_TRUE(soon);
  Pass(0.2);
  EXPECT_FALSE(soon);
  Pass(10);
  EXPECT_TRUE(never);
}

TEST_F(Pieces, ABodyThatLandsIsDestroyedAWhileLaterOnlyIfItMayBe) {
  Spawn("{BoxCollider: {center: [0, -.5, 0], size: [20, 1, 20]}}");
  const Ref<SceneObject> doomed =
      Spawn("{at: [-2, 1, 0], Rigidbody: {}, BoxCollider: {size: .5}, AutoDestroy: {canDestroy: true, time: 1}}");
  const Ref<SceneObject> kept =
      Spawn("{at: [2, 1, 0], Rigidbody: {}, BoxCollider: {size: .5}, AutoDestroy: {time: 1}}");
  // The floor's top is at y = 0 and the cubes' undersides start at 0.75, so they fall for a moment
  // first. Being still there after 1.2 s, longer than its time of 1, shows that the wait begins at
  // the landing and not at the spawn. The other cube leaves canDestroy at its default and stays
  // for good.
  Pass(1.2);
  EXPECT_TRUE(doomed);
  Pass(1.5);
  EXPECT_FALSE(doomed);
  EXPECT_TRUE(kept);
}

TEST_F(Pieces, AResetSendsThePlayerBackInDepthAlone) {
  Spawn(
      "{at: [0, 0, 10], BoxCollider: {isTrigger: true, size: [40, 40, 1]}, kResetPosZ: {startPos: Start}, children: "
      "{Start: {at: [0, 0, -30]}}}");
  const Ref<SceneObject> player = Spawn(
      "{tag: Player, at: [3, 2, 8], Rigidbody: {isKinematic: true}, SphereCollider: {radius: .5, isTrigger: true}}");
  const Ref<SceneObject> other =
      Spawn("{at: [-3, 2, 8], Rigidbody: {isKinematic: true}, SphereCollider: {radius: .5, isTrigger: true}}");
  // Both spheres reach only to z = 8.5 while the trigger begins at 9.5, so after this frame the
  // move to z = 10 is a real entry.
  Frames(1);
  player->SetPosition({3, 2, 10});
  other->SetPosition({-3, 2, 10});
  Frames(3);
  // Start is a child, so its world depth is 10 - 30 = -20. Only z is taken from it: x and y stay 3
  // and 2. The untagged object in the same trigger is left alone.
  EXPECT_THAT(player->Position(), IsNear({3, 2, -20}));
  EXPECT_THAT(other->Position(), IsNear({-3, 2, 10}));
}

// A counter of the flight's own, apart from the wallet.
TEST_F(Pieces, TheCoinCounterCountsEachArrivingCoinAndShowsItsLabelAWhile) {
  const auto counter = Spawn<Flying::CoinsManager>(
      "{CoinsManager: {_label: Label, _coinAmount: Label}, children: {Label: {Label: {}}}}");
  Frames(1);
  EXPECT_EQ(counter->_coinAmount->text, "5");
  Pass(2.1);
  EXPECT_FALSE(counter->_label->IsActiveSelf());
  counter->AddCoins(2);
  EXPECT_TRUE(counter->_label->IsActiveSelf());
  // One call stands for one coin that has arrived. Two of them bring 5 to 7, in the text as well
  // as in the saved preference, so both are checked after the second call.
  counter->OnParticleAttracted();
  counter->OnParticleAttracted();
  EXPECT_EQ(Preferences::Current().GetInt("Coins"), 7);
  EXPECT_EQ(counter->_coinAmount->text, "7");
  counter->DeductCoins(3);
  EXPECT_EQ(counter->_coinAmount->text, "4");
  Pass(2.1);
  EXPECT_FALSE(counter->_label->IsActiveSelf());
}

TEST_F(Pieces, TheBlenderSwapsWhichCameraIsHigher) {
  const auto blender = Spawn<CustomCameraBlender>(
      "CustomCameraBlender: {vCam1: A, vCam2: B}\nchildren: {A: {VirtualCamera: {}}, B: {VirtualCamera: {}}}");
  // A call leaves the pair of priorities at 25 and 5, whatever they were, so calling it twice
  // hands the view to the other camera.
  blender->StartBlend();
  EXPECT_EQ(blender->vCam1->priority, 25);  // Of two equal ones, the first ends higher.
  EXPECT_EQ(blender->vCam2->priority, 5);
  blender->StartBlend();
  EXPECT_EQ(blender->vCam1->priority, 5);
  EXPECT_EQ(blender->vCam2->priority, 25);
}

TEST_F(Pieces, AFollowerSnapsOrEasesAndWithoutATargetStays) {
  const Ref<SceneObject> target = Spawn("at: [4, 0, 0]");
  const auto snapping = Spawn<SimpleFollow>("SimpleFollow: {offset: [0, 1, 0]}");
  const auto easing = Spawn<SimpleFollow>("SimpleFollow: {snap: false, followSpeed: 6, offset: [0, 1, 0]}");
  const auto alone = Spawn<SimpleFollow>("at: [1, 2, 3]\nSimpleFollow: {}");
  // The targets must be set before the first frame, because the easing follower jumps to its
  // target when it starts. In that same frame it begins to ease towards the offset, which is why
  // its y is already between 0 and 1.
  snapping->target = easing->target = target;
  Frames(1);
  EXPECT_THAT(snapping->Object().Position(), IsNear({4, 1, 0}));
  EXPECT_FLOAT_EQ(easing->Object().Position().x, 4);  // At the start it jumps to the target, without the offset.
  EXPECT_GT(easing->Object().Position().y, 0);
  EXPECT_LT(easing->Object().Position().y, 1);
  Pass(3);
  EXPECT_THAT(easing->Object().Position(), IsNear({4, 1, 0}, 0.01f));
  EXPECT_THAT(alone->Object().Position(), IsNear({1, 2, 3}));
}

TEST_F(Pieces, AKindSpawnsOnlyFarEnoughAlongAndFarEnoughFromItsLast) {
  Flying::PowerUpInfo rule{.name = "Boost", .minimumSpawnPoint = 100, .spawnDistanceOffset = 60};
  const struct {
    float distance;
    bool spawns;
  } cases[] = {{50, false}, {100, false}, {130, true}, {190, false}, {191, true}, {240, false}, {400, true}};
  // IsSpawnable also records the distance whenever it says yes, so the cases must run in this
  // order. Both limits are strict: 100 is not past 100, and after the spawn at 130, 190 is only 60
  // further on while 191 is enough. From 191, 240 is 49 away and refused.
  for (const auto& [distance, spawns] : cases) EXPECT_EQ(rule.IsSpawnable(distance), spawns) << distance;
  EXPECT_FLOAT_EQ(rule.prevSpawnPoint, 400);
}

struct Swipes : support::EngineTest {
  Ref<SwipeManager> swipes = Spawn<SwipeManager>("SwipeManager: {}");

  /// The flags that were up at any frame of the drag.
  std::string Drag(Vec2 way, int steps = 1) {
    // The flags are read after every event, one frame each, and their names are joined. A flag
    // that stayed up for two frames would give "rightright", so comparing with "right" also proves
    // that it was up for a single frame.
    std::string seen;
    const auto look = [&] {
      Frames(1);
      for (const auto& [flag, name] : {std::pair{&SwipeManager::swipeLeft, "left"},
                                       {&SwipeManager::swipeRight, "right"},
                                       {&SwipeManager::swipeUp, "up"},
                                       {&SwipeManager::swipeDown, "down"}})
        if (**flag) seen += name;
    };
    const Vec2 from{500, 900};
    Input::Send(TouchEvent{TouchPhase::Began, from, 0});
    look();
    for (int step = 1; step <= steps; ++step) {
      // The way is the whole drag, and each step goes to a growing share of it, measured from the
      // start and not from the last point.
      Input::Send(TouchEvent{TouchPhase::Moved, from + way * (static_cast<float>(step) / steps), 0});
      look();
    }
    Input::Send(TouchEvent{TouchPhase::Ended, from + way, 0});
    look();
    return seen;
  }
};

TEST_F(Swipes, ADragPastItsLengthIsOneSwipeAlongItsLongerAxis) {
  // On a tie the vertical axis wins, and positive y is up.
  EXPECT_EQ(Drag({80, 80}), "up");
  EXPECT_EQ(Drag({-100, 10}), "left");
  EXPECT_EQ(Drag({0, -76}), "down");
  EXPECT_EQ(Drag({90, -20}), "right");
  // This drag is about 70.7 long and too short, while 76 straight down was enough.
  EXPECT_EQ(Drag({50, 50}), "");
  // Each of the six steps covers 100, enough for a swipe by itself, so the manager must stop
  // listening until the finger is lifted.
  EXPECT_EQ(Drag({600, 0}, 6), "right");  // A long drag still gives one.
}

struct Attraction : support::EngineTest {
  Ref<SceneObject> coin = Spawn(R"(
at: [0, 0, 20]
SphereCollider: {radius: .5, isTrigger: true}
CoinMove: {enabled: false, moveSpeed: 10}
Coin: {}
)");
  // Initialised from coin, so it has to be declared after it.
  Ref<CoinMove> mover = coin->GetComponent<CoinMove>();

  // Stands exactly where the coin is, so the two triggers overlap at once. The tag is pasted into
  // the description as it is, and one with a space brings its own quotes.
  Ref<SceneObject> Detector(const std::string& tag) {
    return Spawn(fmt::format(
        "{{tag: {}, at: [0, 0, 20], Rigidbody: {{isKinematic: true}}, SphereCollider: {{radius: 1, isTrigger: true}}}}",
        tag));
  }
};

TEST_F(Attraction, OneDetectorWakesTheCoinAndTheOtherSendsItFlying) {
  mover->player = Spawn("at: [0, 0, 10]");
  // The two tags differ by a space alone and do different things: this one enables CoinMove, the
  // other sets canMove and halves the coin's size. The coin flies only when both have happened.
  Detector("\"Coin Detector\"");
  Frames(3);
  EXPECT_TRUE(mover->IsEnabled());
  EXPECT_FALSE(mover->canMove);
  EXPECT_THAT(coin->Position(), IsNear({0, 0, 20}));

  Detector("CoinDetector");
  Pass(0.3);
  EXPECT_TRUE(mover->canMove);
  EXPECT_THAT(coin->LocalScale(), IsNear(Vec3(0.5f)));
  // The player is 10 away and the speed is 10, so one second would do. In two, a coin that did not
  // stop would end well behind the player.
  Pass(2);
  EXPECT_THAT(coin->Position(), IsNear({0, 0, 10}));  // Stopped on the player, not beyond.
}

TEST_F(Attraction, ACoinShrinksAtTheDetectorEvenWhileItCannotMove) {
  Detector("CoinDetector");
  Pass(0.3);
  // CoinMove is still disabled here and has no player, yet the touch sets canMove and shrinks the
  // coin. Only the movement depends on the component being enabled.
  EXPECT_TRUE(mover->canMove);
  EXPECT_THAT(coin->LocalScale(), IsNear(Vec3(0.5f)));
  EXPECT_THAT(coin->Position(), IsNear({0, 0, 20}));
}

}  // namespace
}  // namespace game::OmraTeam::Minigames
