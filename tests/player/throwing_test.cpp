/*
 * Has the child fetch an item and throw or give it in the prank area, then checks where the item
 * ends up and whether the level is won. Deliver covers the common part and returns once the throw
 * event has come; a test then waits for the flight itself. The arc is also checked on its own,
 * without an arena.
 */
#include "game/player/throw_controller.h"
#include "support/arena_fixture.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

using support::IsNear;

const Vec3 kAim{1, 1.5f, 9};

class Throwing : public support::ArenaTest {
 protected:
  /// Fetches the item and walks into the prank area.
  void Deliver() {
    const int& thrown = Count(LevelsManager::PlayerThrowEvent);
    WalkTo(3);
    // The handle is kept from before the throw, so the item can be followed after it has left the
    // hand.
    item = Child().GetComponent<ThrowController>()->throwObject;
    ASSERT_TRUE(item->IsUnder(*Child().Find("HandR")));
    // Notes the position at the very moment of the hit, since the item may be moved or hidden
    // afterwards. hitAt stays empty if nothing is hit.
    LevelsManager::TargetReached.Add([this] { hitAt = item->Position(); });
    Steer({0, 1}, [&] { return thrown > 0; });
  }

  Ref<SceneObject> item;
  std::optional<Vec3> hitAt;
};

TEST(Arc, IsAimedForAGravityOfEightAndFailsWhereTheAngleIsTooFlat) {
  // With 4 up and 4 forward the item covers 4 units in one second and is back at its starting
  // height: 4 · 1 - 8 / 2 · 1 = 0.
  EXPECT_THAT(LaunchVelocity({0, 0, 0}, {0, 0, 4}, 45), testing::Optional(IsNear({0, 4, 4})));
  EXPECT_THAT(LaunchVelocity({1, 0, 1}, {1, 2, 1}, 45), testing::Optional(IsNear({0, 0, 0})));
  // The target lies 45 degrees above the start, and a throw at 30 degrees can't rise above its own
  // starting line.
  EXPECT_EQ(LaunchVelocity({0, 0, 0}, {0, 2, 2}, 30), std::nullopt);
}

class ThrowingWith : public Throwing, public testing::WithParamInterface<const char*> {};

TEST_P(ThrowingWith, AnyAngleTheItemHitsItsTargetAndStaysThere) {
  Start(GetParam());
  // The wall spans x from -2.5 to 2.5 and reaches up to 4.5, so it stands between the child and
  // the aim.
  Spawn("{layer: Obstacles, at: [0, 0, 7.5], BoxCollider: {size: [5, 9, 0.2]}}");
  Deliver();
  Do("wait 0.2");
  EXPECT_THAT(Child().Forward(), IsNear(Normalized(Flat(kAim - Child().Position())), 0.02f));
  Do("wait 3");
  EXPECT_THAT(hitAt, testing::Optional(IsNear(kAim, 0.25f)));
  EXPECT_THAT(item->Position(), IsNear(kAim, 0.25f));
  EXPECT_EQ(item->Parent(), &Hub().curLevel->Object());
  EXPECT_FALSE(FindObject("Impact")) << "it has played and gone";
}

INSTANTIATE_TEST_SUITE_P(Tasks, ThrowingWith,
                         testing::Values("throwAngle: 45", "{throwAngle: 65, followOrientation: true}", "throwAngle: 8",
                                         "throwAngle: 0"));

TEST_F(Throwing, AnItemThatIsLeftToPhysicsFallsToTheFloor) {
  Start("simulatePhysics: true");
  Deliver();
  Do("wait 5");
  EXPECT_NEAR(item->Position().y, 0.1f, 0.25f);
}

TEST_F(Throwing, AGiftIsHandedOverAtOnceAndTheArmComesDown) {
  Start("taskType: Give");
  Deliver();
  // No wait comes before this, so the gift must count as delivered by the time Deliver returns.
  EXPECT_TRUE(hitAt);
  EXPECT_FALSE(item->IsActiveSelf());
  EXPECT_FALSE(Rig().GetBool("isHolding"));
  EXPECT_FALSE(Rig().State().IsName("Throw"));
}

TEST_F(Throwing, AChildThatIsCaughtWhileTheItemFliesStillWinsAfterARevive) {
  Start("throwObjOff: true");
  const int& wins = Count(LevelsManager::LevelCompleted);
  Deliver();
  // Long enough for the item to have left the hand, but too short for it to arrive.
  Do("wait 0.6");
  LevelsManager::NotifySubscribers(GameStates::Fail);
  Do("wait 3");
  EXPECT_FALSE(item->IsActiveSelf());
  EXPECT_EQ(wins, 0);

  // A fresh count starts at zero, so it shows that the win after the revive comes without a second
  // throw.
  const int& throws = Count(LevelsManager::PlayerThrowEvent);
  LevelsManager::NotifySubscribers(GameStates::Revive);
  Do("wait 2");
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(throws, 0);
  EXPECT_FALSE(Hub().curLevel->activethrowable && Hub().curLevel->activethrowable->IsActive());
  EXPECT_FALSE(Controller().lockRotation);
}

}  // namespace
}  // namespace game
