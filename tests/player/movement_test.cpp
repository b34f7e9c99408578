/*
 * Moves the child by stick and by direct calls to its controller, then reads velocity, position
 * and rig state. The fixture's constructor starts the arena, so a test can steer at once. Speed
 * checks go through VelocityAfter, which measures while the stick is still held; the animation
 * tests send requests through the hub's AnimationEvent and look at the layer concerned. Tests with
 * several steps build on the state left by the step before.
 */
#include "game/player/player_animations.h"
#include "support/arena_fixture.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

using support::IsNear;

class Movement : public support::ArenaTest {
 protected:
  Movement() { Start(); }

  static Vec3 Velocity() { return Child().GetComponent<Rigidbody>()->Velocity(); }

  /// After the stick has been held that way for so long, and while it still is.
  Vec3 VelocityAfter(Vec2 stick, double seconds) {
    const double end = Clock::Time() + seconds;
    Steer(stick, [&] { return Clock::Time() >= end; });
    return Velocity();
  }
};

TEST_F(Movement, TheChildAnswersTheStickAtOnceAndStopsWhenItIsLetGo) {
  // The first look comes after 0.15 seconds, when over 1.8 of the full 2.2 must already be
  // reached.
  EXPECT_GT(VelocityAfter({1, 0}, 0.15).x, 1.8f);
  EXPECT_THAT(VelocityAfter({1, 0}, 0.5), IsNear({2.2f, 0, 0}, 0.06f));
  EXPECT_THAT(Child().Forward(), IsNear(kRight, 0.02f));

  const Vec3 letGoAt = Child().Position();
  Do("wait 1");
  // At full pace the child would go 2.2 units in this second, so 0.2 allows only a short run-out.
  EXPECT_THAT(Child().Position(), IsNear(letGoAt, 0.2f));
  EXPECT_THAT(Velocity(), IsNear(Vec3(0), 0.01f));
}

TEST_F(Movement, ItSlidesAlongWallsAndRoundTheirEndsEvenWhenPushedAlmostStraightAtThem) {
  Spawn("{from: Kits/WallPieces/Low, with: {start: -3, end: 0.5}, at: [-1.25, 0, -1]}");
  const double start = Clock::Time();
  // The push is almost wholly towards the wall, with just 0.2 sideways. In the open, 2 units south
  // would take about a second, so the limit of 2.5 leaves time for sliding but none for sticking.
  Steer({0.2f, -0.98f}, [] { return Child().Position().z < -2; });
  EXPECT_LT(Clock::Time() - start, 2.5);
}

TEST_F(Movement, ItClimbsARampButStopsAtASlopeThatIsTooSteep) {
  // The slab turns about its middle and so leaves the floor at x 3. It reaches a height of 0.7
  // some 0.7 / tan 20° = 1.9 units further east.
  Spawn("{layer: Ground, at: [3, 0, 0], rotate: [0, 0, 20], BoxCollider: {size: [6, 0.01, 4]}}");
  Spawn("{layer: Ground, at: [-1.5, 0, 0], rotate: [0, 0, -80], BoxCollider: {size: [6, 0.01, 4]}}");
  // The steep slab lies west of the child. Steering ends only once the controller itself refuses
  // to go on, and the height then shows that nothing was climbed.
  Steer({-1, 0}, [] { return Controller().stopMove; });
  EXPECT_NEAR(Child().Position().y, 0, 0.02f);

  Steer({1, 0}, [] { return Child().Position().y > 0.7f; });
  EXPECT_TRUE(Controller().isGrounded);
  EXPECT_NEAR(Controller().GroundAngle(), 20, 0.5f);
  EXPECT_NEAR(Controller().GroundAngleFromDirection(), 20, 0.5f);
}

TEST_F(Movement, ItSneaksUntilItIsSeenAndSprintsUntilToldTwice) {
  // Count hands back a reference that goes on counting, so both are read at the end.
  const int& moves = Count(kThirdPersonMotor::OnPlayerMove);
  const int& turns = Count(kThirdPersonMotor::OnPlayerRotate);
  // Walks west, hence the minus sign. The magnitude is the value that the rig blends by: 0.5
  // sneaking, 1 once detected and 1.5 sprinting.
  const auto expectPace = [&](float speed, float magnitude) {
    EXPECT_NEAR(VelocityAfter({-1, 0}, 0.7).x, -speed, 0.06f);
    EXPECT_NEAR(Rig().GetFloat("InputMagnitude"), magnitude, 0.02f);
  };
  expectPace(2.2f, 0.5f);
  LevelsManager::NotifySubscribers(GameStates::PlayerDetected);
  EXPECT_TRUE(Rig().GetBool("isDetected"));
  expectPace(3, 1);
  Controller().Sprint(true);
  expectPace(5, 1.5f);
  // A second request to sprint ends the sprint, although it passes true again.
  Controller().Sprint(true);
  expectPace(3, 1);
  Controller().StartHop();
  expectPace(3.5f, 1);
  EXPECT_GT(std::min(moves, turns), 100);
}

TEST_F(Movement, AFloatingChildKeepsItsHeightAndComesDownEvenIfItsLiftIsCutShort) {
  Controller().StartFloating();
  Do("wait 0.3");
  // A repeated start in mid-lift must not add to the height, which has to settle at 0.5 all the
  // same.
  Controller().StartFloating();
  Do("wait 0.5\nstick 1 0 0.5");
  EXPECT_NEAR(Child().Position().y, 0.5f, 0.02f);
  EXPECT_GT(Child().Position().x, 1);
  Controller().StopFloating();
  Do("wait 1");

  Controller().StartFloating();
  Do("wait 0.2");
  // Only 0.2 seconds after the start the lift is still under way, and the child must nevertheless
  // reach the floor.
  Controller().StopFloating();
  Do("wait 1");
  EXPECT_NEAR(Child().Position().y, 0, 0.02f);
}

TEST_F(Movement, AJumpRisesAndLands) {
  Controller().Jump();
  float highest = 0;
  driver.Until(
      [&] {
        // The condition also does work: on each poll it runs the jump and the air steering, then
        // notes the peak, before it asks whether the child has landed.
        Controller().ControlJumpBehaviour();
        Controller().AirControl();
        highest = std::max(highest, Child().Position().y);
        return Rig().State().IsName("Move");
      },
      5, "the landing");
  EXPECT_GT(highest, 1);
}

TEST_F(Movement, EveryRequestBringsTheRigIntoItsStateAndItsOppositeBringsItBack) {
  using enum PlayerStates;
  // One request, the rig layer it acts on, the state it must reach there and the request that
  // undoes it. Hop, Roll, Hulk and Float undo themselves when sent twice.
  struct Case {
    PlayerStates request;
    int layer;
    std::string_view state;
    PlayerStates end;
  };
  const Case cases[] = {
      {Crawl, 0, "Crawl", StandUp},
      {Swim, 0, "Swim", ExitSwim},
      {StickyWalk, 0, "Sticky", ExitStickyWalk},
      {Slip, 0, "Slip", ExitSlip},
      {Death, 0, "Death", ExitDeath},
      {Hop, 0, "Hop", Hop},
      {Roll, 0, "Tuck", Roll},
      {Hulk, 0, "Giant", Hulk},
      {Float, 0, "Float", Float},
      {RideUnicorn, 0, "Unicorn", ExitGadget},
      {RideHoverboard, 0, "Hoverboard", ExitGadget},
      {Intro, 0, "Intro", Move},
      {Throw, 0, "Throw", Move},
      {Detected, 1, "Panic", Move},
      {CaughtInWeb, 2, "Webbed", ExitSpiderWeb},
      {HoldMove, 3, "Pick", Throw},
      {BulletHit, 4, "Hit", Move},
      {ThrowBananaLego, 5, "Toss", Move},
  };
  Do("wait 3");
  for (const Case& each : cases) {
    SCOPED_TRACE(EnumName(each.request));
    // Read anew for each case, because the layers rest in different states.
    const std::string_view atRest = Rig().State(each.layer).name;
    Hub().AnimationEvent.Invoke(each.request);
    Do("wait 0.2");
    EXPECT_EQ(Rig().State(each.layer).name, each.state);
    Hub().AnimationEvent.Invoke(each.end);
    Do("wait 3.5");
    EXPECT_EQ(Rig().State(each.layer).name, atRest);
  }
}

TEST_F(Movement, EveryVictoryDanceComesUp) {
  std::set<const Clip*> seen;
  // Repeats add nothing to the set, so its size falls short if one of the dances never came up in
  // 40 requests.
  for (int i = 0; i < 40; ++i) {
    Hub().AnimationEvent.Invoke(PlayerStates::Clap);
    seen.insert(Rig().Clips().at("Success").Get());
  }
  EXPECT_TRUE(Rig().State().IsName("Base Layer.Success"));
  EXPECT_EQ(seen.size(), Child().GetComponent<PlayerAnimations>()->successAnims.size());
}

}  // namespace
}  // namespace game
