/*
 * Drives the karting minigame and checks its countdown, finish, coins, hurdles, lanes, jumps,
 * slides and ramps. StartKart puts a test's objects under a node named Test, along the x axis the
 * kart travels; the lanes lie side by side along z. Tests wait for canMove, which turns on when
 * the countdown ends and off at the finish, before they change speed or steer. Press and Drag send
 * real input events, while the rarer endings and the ramp are reached by direct calls. Objects
 * that are hit or collected are switched off, which is how the tests tell what the kart touched.
 */
#include "engine/audio/audio_source.h"
#include "engine/device/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/visuals/label.h"
#include "game/core/economy/economy_manager.h"
#include "game/minigames/karting/arcade_engine_audio.h"
#include "game/minigames/karting/karting_game_controller.h"
#include "game/minigames/karting/karting_ui.h"
#include "game/minigames/karting/player_controller.h"
#include "support/run_fixture.h"

namespace game {
namespace {

using Kart = OmraTeam::Minigames::Karting::PlayerController;

struct KartRun : support::RunTest {
  static KartingGameController& Run() { return **KartingGameController::instance; }
  static Kart& TheKart() { return *Run().kart; }
  // The label counts only while its panel is shown, so text left on a hidden panel reads as empty.
  static std::string Shown() {
    const auto& ui = *Run().UIRef;
    return ui.countDownPanel->IsActive() ? ui.countdownText->text : "";
  }

  void WaitForGo() {
    Until([] { return TheKart().canMove; }, 6);
  }
  void Press(const char* key) {
    // A frame runs between key down and key up, so the game sees the press and the release apart.
    Input::Send(KeyEvent{key, true});
    driver.Frame();
    Input::Send(KeyEvent{key, false});
    driver.Frame();
  }
  // The same finger, 3, runs through all three events, and the whole length of the swipe comes in
  // a single move.
  void Drag(Vec2 way) {
    const Vec2 from{540, 800};
    Input::Send(TouchEvent{TouchPhase::Began, from, 3});
    driver.Frame();
    Input::Send(TouchEvent{TouchPhase::Moved, from + way, 3});
    driver.Frame();
    Input::Send(TouchEvent{TouchPhase::Ended, from + way, 3});
    driver.Frame();
  }
};

TEST_F(KartRun, CountsDownDrivesToTheFinishAndHandsTheLevelBack) {
  StartKart("{}", 100);
  const double start = Now();  // The arena tapped play 1.5 s ago, which started the run.
  std::vector<std::string> shown;
  Until([&] {
    // Polling sees the same text for many frames, so just the changes are kept. Watching starts
    // 1.5 s in, which is why the list opens with "2" and the kart may go after 4 - 1.5 = 2.5 s.
    if (const std::string text = Shown(); !text.empty() && (shown.empty() || shown.back() != text))
      shown.push_back(text);
    return TheKart().canMove;
  });
  EXPECT_THAT(shown, testing::ElementsAre("2", "1", "Go!"));
  EXPECT_NEAR(Now() - start, 4 - 1.5, 0.05);
  const auto& sound = *Run().audio;
  Do("wait 0.1");  // A driving kart runs the engine flat out.
  EXPECT_FLOAT_EQ(sound.IdleSound->volume, 0);
  EXPECT_FLOAT_EQ(sound.RunningSound->volume, sound.RunningSoundMaxVolume);

  const int& ended = Count(LevelsManager::MiniGameEnd);
  // canMove going off marks the finish; the end of the minigame is reported once, a second later.
  Until([&] { return !TheKart().canMove; });
  const double finish = Now();
  Until([&] { return ended > 0; });
  EXPECT_NEAR(Now() - finish, 1, 0.05);
  EXPECT_EQ(ended, 1);
  EXPECT_FLOAT_EQ(TheKart().forwardSpeed, 0);

  EXPECT_FLOAT_EQ(sound.IdleSound->volume, OmraTeam::Minigames::Karting::ArcadeEngineAudio::kIdleVolume);
  Until([] { return Hub().Player->IsActive(); }, 10);
  EXPECT_FALSE(Run().Object().IsActive());
  EXPECT_FALSE(Run().UIRef->Object().IsActiveSelf());
}

TEST_F(KartRun, PaysOneCoinForEachCoinThatReachesTheWallet) {
  StartKart("{Coins_$i: {each: {i: 6}, from: Minigames/Kart/Coin, at: [=30 + $i * 4, 1.2, 0]}}", 80);
  const int before = static_cast<int>(EconomyManager::Instance().GetCurrencyCoins());
  const int& ended = Count(LevelsManager::MiniGameEnd);
  Until([&] { return ended > 0; });
  // Leaves time after the end for coins still on their way to the wallet.
  Do("wait 2");
  EXPECT_EQ(static_cast<int>(EconomyManager::Instance().GetCurrencyCoins()), before + 6);
}

// A step at the most that a kart can go is longer than a coin is wide.
TEST_F(KartRun, SkipsNothingAtTopSpeed) {
  // The coins end by about 80 and the cone stands at 90, so the crash slows the kart only once the
  // coins are behind it.
  StartKart(R"({Coins_$i: {each: {i: 40}, from: Minigames/Kart/Coin, at: [=20 + $i * 1.5, 1.2, 0]},
                Cone: {from: Minigames/Kart/Cone, at: [90, 0, 0]}})",
            110);
  WaitForGo();
  // Set above maxSpeed, so that the kart covers the longest step it can.
  TheKart().forwardSpeed = TheKart().maxSpeed * 1.1f;
  int collected = 0;
  const int& ended = Count(LevelsManager::MiniGameEnd);
  Until([&] { return ended > 0; });
  // The cone is a child of the same node and is switched off too, so the name keeps it out of the
  // count.
  for (const Ref<SceneObject>& coin : Run().Object().Find("Test")->Children())
    collected += coin->name.starts_with("Coins") && !coin->IsActiveSelf();
  EXPECT_EQ(collected, 40);
  EXPECT_FALSE(Run().Object().Find("Test/Cone")->IsActiveSelf());
  EXPECT_THAT(log.Lines(), testing::Contains("Mini >> Hit"));
}

TEST_F(KartRun, AHurdleSlowsTheKartToItsFloorAndItRecoversFiveSecondsLater) {
  StartKart("{Crate: {from: Minigames/Kart/Crate, at: [30, 0, 0]}}", 400);
  WaitForGo();
  TheKart()._score = -100;  // No speed-ups meanwhile.
  // The first drop below 21.9 is taken as the moment of the crash; the speed needs a little longer
  // to reach its floor.
  Until([] { return TheKart().forwardSpeed < 21.9f; });
  const double hit = Now();
  Do("wait 0.6");
  EXPECT_FLOAT_EQ(TheKart().forwardSpeed, Kart::kLowestSpeed);
  Until([] { return TheKart().forwardSpeed > 21; });
  EXPECT_NEAR(Now() - hit, 5, 0.1);
  // The recovery is gradual as well, so the full speed is checked a little after it begins.
  Do("wait 0.6");
  EXPECT_FLOAT_EQ(TheKart().forwardSpeed, std::min(40.f, TheKart().maxSpeed));
}

// Each crash brings its own recovery, so two close crashes do not leave the kart at half speed.
TEST_F(KartRun, EachHurdleRecoversFiveSecondsAfterItsOwnCrash) {
  StartKart(R"({Crate: {from: Minigames/Kart/Crate, at: [30, 0, 0]},
                Cone: {from: Minigames/Kart/Cone, at: [60, 0, 0]}})",
            400);
  WaitForGo();
  TheKart()._score = -100;
  Until([] { return TheKart().forwardSpeed < 21.9f; });
  const double first = Now();
  Until([] { return !Run().Object().Find("Test/Cone")->IsActiveSelf(); });
  // The second crash must come before the first recovery is due, or the test would show nothing
  // about crashes that overlap.
  ASSERT_LT(Now() - first, 4);
  // Speed returns 5 s after the first crash, although the recovery of the second is still to come.
  Until([] { return TheKart().forwardSpeed > 21; });
  EXPECT_NEAR(Now() - first, 5, 0.1);
}

TEST_F(KartRun, SwipesAndKeysChangeLanesWithinTheBounds) {
  StartKart("{}", 600);
  WaitForGo();
  // The kart starts in lane 1. The swipe takes it to 2, the Right key cannot go further, the Left
  // key brings it back to 1 and the long swipe to 0.
  Drag({120, 10});
  EXPECT_EQ(TheKart().desiredLane, 2);
  Press("Right");
  EXPECT_EQ(TheKart().desiredLane, 2);
  Press("Left");
  Drag({-120, 0});
  Drag({-60, 0});  // Too short to be a swipe.
  EXPECT_EQ(TheKart().desiredLane, 0);
  Do("wait 1.5");
  // Lane 0 lies 4 to the positive side of the run's middle line.
  EXPECT_NEAR(TheKart().Object().Position().z, Run().Object().Position().z + 4, 0.05);
}

TEST_F(KartRun, JumpsOnlyFromTheGroundAndSlidesUnderBars) {
  StartKart("{Bar: {from: Minigames/Kart/Bar, at: [60, 0, 0]}}", 400);
  WaitForGo();
  Drag({80, 80});  // A diagonal goes to the longer axis, or up when they are equal.
  EXPECT_EQ(TheKart().desiredLane, 1);
  Do("wait 0.1");
  EXPECT_TRUE(TheKart().isJumping);
  Until([] { return TheKart().isGrounded; });
  EXPECT_THAT(log.Lines(), testing::Contains("Landed: Jump ended"));

  // Slides from 15 before the bar. An unchanged speed and a bar still switched on together show
  // that the kart passed beneath without a hit.
  Until([] { return TheKart().Object().Position().x > Run().Object().Position().x + 45; });
  const float speed = TheKart().forwardSpeed;
  Press("Down");
  EXPECT_TRUE(TheKart().isSliding);
  Do("wait 1");
  EXPECT_FLOAT_EQ(TheKart().forwardSpeed, speed);
  EXPECT_TRUE(Run().Object().Find("Test/Bar")->IsActiveSelf());
}

// The run itself calls none of these.
TEST_F(KartRun, ItsSpareEndingsFailTheLevelOrCompleteTheRunTwoSecondsOn) {
  StartKart("{}", 900);
  WaitForGo();
  const int& ended = Count(LevelsManager::MiniGameEnd);
  TheKart().CompleteLater();
  // Checked on both sides of the two seconds: nothing at 1.9, one end at 2.1.
  Do("wait 1.9");
  EXPECT_EQ(ended, 0);
  Do("wait 0.2");
  EXPECT_EQ(ended, 1);

  const int& failed = Count(LevelsManager::LevelFail);
  TheKart().Fail();
  EXPECT_EQ(failed, 1);
}

TEST_F(KartRun, OnARampItLeansWithTheSlopeAndOffItLevelsOut) {
  StartKart(
      R"({Slope: {at: [40, 0, 0], rotate: [-15, 90, 0], layer: Ramp, BoxCollider: {center: [0, -.3, 0], size: [6, .6, 20]}}})",
      900);
  WaitForGo();
  Kart& kart = TheKart();
  Until([&] { return kart.Object().Position().x > Run().Object().Position().x + 38; });
  // With canMove off, the test steps the alignment by hand; a whole second in one call brings the
  // full lean.
  kart.canMove = false;
  kart.AlignToRamp(1);
  // Euler angles are read from 0 to 360 here, so 15° nose up appears as 360 - 15 = 345.
  EXPECT_NEAR(kart.Object().EulerAngles().x, 345, 0.5f);  // Nose up by the slope's 15°.
  // On the ramp the body moves at 1.3 times the forward speed.
  EXPECT_NEAR(glm::length(kart.rb->Velocity()), kart.forwardSpeed * 1.3f, 0.01f);
  // 30 further on, the kart is beyond the 20 long slope.
  kart.Object().SetPosition(kart.Object().Position() + Vec3(30, 0, 0));
  // Levelling out is spread over 60 steps that add up to one second, after which the kart must be
  // within 1° of no rotation.
  for (int frame = 0; frame < 60; ++frame) kart.AlignToRamp(1.f / 60);
  EXPECT_LT(Angle(kart.Object().Rotation(), Quat(1, 0, 0, 0)), 1);
}

}  // namespace
}  // namespace game
