/*
 * Puts the child in an arena with one or more hazards, rides or props and judges them from
 * outside, by position, pace, animation state and the objects left in the scene. The crossing test
 * is driven by a table: each row becomes several cases, and the time needed to walk past the
 * hazard is turned into an effect. The other tests start a level, spawn objects from text and then
 * let game time pass before they look. The order of spawning, waiting and checking therefore
 * matters, because many checks hold only during a certain stretch of time.
 */
#include "engine/render/renderer.h"
#include "game/player/hazards/auto_bullet_shooter.h"
#include "game/player/hazards/creepers.h"
#include "support/arena_fixture.h"
#include "support/engine_fixture.h"

namespace {

using namespace game;
using support::IsNear;

// Leaves starting the level to each test, because some need the plain level with a turret or props
// in it and others need the item moved away.
class Hazards : public support::ArenaTest {
 protected:
  /// With the item out of the way.
  void StartBare() { Start("collectObject: {at: [20, 0, 0]}"); }
};

// The outcome of a walk north. Deadly means the attempt ended and Bars that the child was not past
// within 8 seconds; Slows and Speeds mean more than 0.3 seconds off the usual time. None is the
// outcome expected when a power-up beats the hazard.
enum class Effect { None, Deadly, Slows, Speeds, Bars };

struct Crossing {
  const char* name;
  const char* hazard;  ///< It lies across the way north.
  PowerUps power;
  Effect effect;
};

// Googletest finds this by argument-dependent lookup and PrintToStringParamName turns the text
// into the test's name. It must therefore be unique for each pair and hold only characters that
// are legal in a test name.
void PrintTo(const Crossing& crossing, std::ostream* out) {
  *out << crossing.name << "With" << EnumName(crossing.power);
}

// Expands each row into one case without a power-up, which expects the row's effect, and one case
// for each power-up in beatenBy, which expects None. The turret row yields 1 + 3 = 4 cases, and
// the 13 rows together yield 30.
std::vector<Crossing> Crossings() {
  using enum PowerUps;
  struct Row {
    const char* name;
    const char* hazard;
    Effect effect;
    std::vector<PowerUps> beatenBy;
  };
  const Row rows[] = {
      {"Mud", "{from: Hazards/Mud, at: [0, 0, 3]}", Effect::Deadly, {Balloon}},
      {"Cactus", "{from: Hazards/Cactus, at: [0, 0, 3]}", Effect::Deadly, {hoverboard}},
      {"Crab", "{from: Hazards/Crab, at: [0, 0, 3]}", Effect::Deadly, {hoverboard}},
      {"Fish", "{from: Hazards/FishPond, at: [0, 0, 3]}", Effect::Deadly, {Balloon}},
      {"Web", "{from: Hazards/Web, at: [0, 0, 3]}", Effect::Slows, {Roll, Hulk, Sprint}},
      {"Spider", "{from: Hazards/Spider, at: [0, 0, 3]}", Effect::Slows, {Sprint}},
      {"Honey", "{from: Hazards/Honey, at: [0, 0, 3]}", Effect::Slows, {Banana}},
      {"Slime", "{from: Hazards/Slime, at: [0, 0, 3]}", Effect::Slows, {Sprint}},
      {"Ice", "{from: Hazards/Ice, with: {size: [2, 4]}, at: [0, 0, 3]}", Effect::Speeds, {Hop}},
      {"Log", "{from: Hazards/Log, at: [0, 0, 3], scale: [1, 1, 4]}", Effect::Slows, {Banana}},
      {"Fan", "{from: Hazards/Fan, at: [0, 0, 6], yaw: 180}", Effect::Slows, {Banana}},
      {"Pool", "{from: Hazards/Pool, at: [0, 0, 3]}", Effect::Bars, {Swim}},
      {"Turret",
       "{from: Hazards/Turret, at: [0, 0, 6.5], yaw: 180, AutoBulletShooter: {minFireRate: .4, maxFireRate: .4}}",
       Effect::Deadly,
       {unicorn, hoverboard, Hulk}},
  };
  std::vector<Crossing> crossings;
  for (const Row& row : rows) {
    // None is the PowerUps value here, through the using enum above. The Effect value of the same
    // name has to be qualified, as in the loop below.
    crossings.push_back({row.name, row.hazard, None, row.effect});
    for (const PowerUps power : row.beatenBy) crossings.push_back({row.name, row.hazard, power, Effect::None});
  }
  return crossings;
}

class HazardCrossing : public Hazards, public testing::WithParamInterface<Crossing> {};

TEST_P(HazardCrossing, EachHasItsEffectUnlessAPowerUpBeatsIt) {
  // Doubled braces are fmt's escape for single ones, so the text reads children: {Hazard: {from:
  // ...}}. The item is moved to x 20 so that the child doesn't pick it up on the way.
  Start("collectObject: {at: [20, 0, 0]}", fmt::format("children: {{Hazard: {}}}", GetParam().hazard));
  if (GetParam().power != PowerUps::None) GivePowerUp(GetParam().power);
  const double start = Clock::Time(TimeBase::Game);
  const auto seconds = [&] { return Clock::Time(TimeBase::Game) - start; };
  // The time limit keeps a hazard that bars the way from holding up the test forever.
  Steer({0, 1}, [&] { return Hub().HasAttemptEnded() || Child().Position().z > 5 || seconds() > 8; });

  // Five units at 2.2 units a second, plus 0.1 for getting going, make about 2.37 seconds. Slows
  // therefore begins above 2.67 and Speeds below 2.07.
  const double usual = 5 / 2.2 + 0.1;
  // The order of the questions matters. A child that fails early has a short time and would
  // otherwise count as Speeds, and a time over 8 seconds would also satisfy the test for Slows.
  const Effect effect = Hub().HasAttemptEnded()   ? Effect::Deadly
                        : seconds() > 8           ? Effect::Bars
                        : seconds() > usual + 0.3 ? Effect::Slows
                        : seconds() < usual - 0.3 ? Effect::Speeds
                                                  : Effect::None;
  EXPECT_EQ(EnumName(effect), EnumName(GetParam().effect)) << seconds();
}

INSTANTIATE_TEST_SUITE_P(, HazardCrossing, testing::ValuesIn(Crossings()), testing::PrintToStringParamName());

TEST_F(Hazards, OverlappingGroundsAndALogLeftWithAPowerUpLeaveThePaceAsItWas) {
  StartBare();
  // A copy, not a reference: the grounds change the live settings, and a reference would compare
  // them with themselves.
  const kMovementSpeed before = Controller().freeSpeed;
  // The first four lie close enough to overlap, so one is entered before another is left. The log
  // lies apart, to be reached last.
  for (const char* ground : {"Slime, at: [0, 0, 2]", "Slime, at: [0, 0, 3]", "Honey, at: [0, 0, 3.5]",
                             "Ice, at: [0, 0, 4.5]", "Log, at: [0, 0, 9]"})
    Spawn(fmt::format("{{from: Hazards/{}}}", ground));
  // Stops while the log still has hold of the child, so that the power-up arrives in the middle of
  // the effect.
  Steer({0, 1}, [] { return Controller().isLogRotate; });
  GivePowerUp(PowerUps::Banana);
  WalkTo(11);
  const kMovementSpeed& after = Controller().freeSpeed;
  // The comparison is exact, so a pace that was scaled down and back with a rounding error would
  // fail.
  EXPECT_EQ(std::tie(after.walkSpeed, after.rotationSpeed, after.movementSmooth),
            std::tie(before.walkSpeed, before.rotationSpeed, before.movementSmooth));
  EXPECT_FALSE(Controller().isLogRotate || Controller().isSLipping);
}

TEST_F(Hazards, AReviveHealsAChildThatBulletsHaveBeaten) {
  Start("{}", "children: {Turret: {from: Hazards/Turret, at: [-3, 0, 0], yaw: 90}}");
  // DeathTrigger shows that the hits have added up to a defeat. Reviving before that would not
  // test the healing.
  driver.Until([] { return Hub().DeathTrigger; }, 20, "the third hit");
  driver.Wait(2.5);
  LevelsManager::NotifySubscribers(GameStates::Revive);
  EXPECT_EQ(Controller().freeSpeed.walkSpeed, 2.2f);
}

TEST_F(Hazards, ATurretHoldsFireOverAPadAndStopsForGoodAtABump) {
  Start("{}", "children: {Turret: {from: Hazards/Turret, at: [0, 0, -2], yaw: 180}}");
  // Five seconds without a single bullet show the turret being held. The first bullet then has to
  // exist within 0.05 seconds of the release, so the turret may not begin a new interval at that
  // point.
  LevelsManager::PowerUpCollectionState(true);
  driver.Wait(5);
  EXPECT_FALSE(FindComponent<Bullet>());
  LevelsManager::PowerUpCollectionState(false);
  driver.Wait(0.05);
  EXPECT_TRUE(FindComponent<Bullet>());

  // The turret stands at z -2. Walking south for 1.5 seconds would cover about 3.3 units at 2.2 a
  // second, enough to run into it, and the wait gives earlier bullets time to go.
  Do("stick 0 -1 1.5\nwait 4");
  EXPECT_FALSE(FindComponent<Bullet>());
}

TEST_F(Hazards, ACrabRestsAndGoesRoundWhileASpiderMayStopAtItsLastWaypoint) {
  StartBare();
  const auto crab =
      Spawn("{from: Hazards/Crab, CrabMovement: {speed: 2, waypoints: [{at: [4, 0, 0]}, {at: [8, 0, 0]}]}}")
          ->GetComponent<CrabMovement>()
          ->Crab;
  // The two waypoints are siblings of the spider, not its children, so they stay where they are
  // while it moves.
  const auto spider = Spawn(R"(children: {Spider: {from: Hazards/Spider, at: [-4, 0, 0],
      SpiderMovement: {speed: 5, loop: false, waypoints: [A, B]}}, A: {at: [-6, 0, 0]}, B: {at: [-6, 0, 3]}})")
                          ->Child(0);
  // The waits add up, so the looks fall at 0.9, 3.5 and 6.5 seconds. At speed 2 each leg of 4
  // units takes 2 seconds; still being at x 4 after 0.9 seconds shows the rest.
  for (const auto& [seconds, x] : {std::pair(0.9, 4.f), {2.6, 8.f}, {3, 4.f}}) {
    driver.Wait(seconds);
    EXPECT_THAT(crab->Position(), IsNear({x, 0, 0}, 0.15f));
  }
  // From one waypoint to the other is 3 units, or 0.6 seconds at speed 5. After 6.5 seconds a
  // looping spider would have left the last one many times.
  EXPECT_THAT(spider->Position(), IsNear({-6, 0, 3}, 0.15f));
}

TEST_F(Hazards, PropsReactToThePrank) {
  Start("{}", R"(children:
    Paint: {ModelRenderer: Models/Cup, ChangeMaterial: {materialToChange: {grey: 1}}}
    Big: {ScaleObject: {targetScale: 3, duration: 0.2}}
    Later: {ObjectOff: {taskIndex: 1, alterObject: Lid}}
    Whole: {ObjectOff: {alterObject: Lid}}
    Lid: {active: false, at: [9, 2, 0], FlyObject: , Rigidbody: {isKinematic: true, useGravity: false}, SphereCollider: })");
  // The handle is taken while the lid is still inactive and is used again after the events.
  const auto lid = Hub().curLevel->Object().Find("Lid");
  LevelsManager::TargetReached.Raise();
  driver.Wait(0.5);
  EXPECT_EQ(FindObject("Paint")->GetComponent<Renderer>()->GetMaterial().grey, 1);
  EXPECT_EQ(FindObject("Big")->LocalScale().x, 3);
  // Later names another task index and has to survive this event, while Whole names none and goes.
  EXPECT_TRUE(FindObject("Later") && !FindObject("Whole"));
  // The speed is 4 at 30 degrees: 4 cos 30° is 3.46 and 4 sin 30° is 2. Gravity is off for the
  // lid, so y is still zero after half a second.
  EXPECT_THAT(lid->GetComponent<Rigidbody>()->Velocity(), IsNear({3.46f, 0, -2}, 0.05f));
  LevelsManager::PlayerCollectEvent.Raise();
  EXPECT_FALSE(lid->IsActive());
}

TEST_F(Hazards, ALadderLeadsOverAHaystack) {
  StartBare();
  Spawn("{from: Props/Haystack, at: [0, 0, 3]}");
  Steer({0, 1}, [] { return Child().Position().z > 3; });
  EXPECT_NEAR(Child().Position().y, 1.2f, 0.05f);
  // Going back down and then right across tries both sides of the stack.
  WalkTo(0.5f);
  EXPECT_NEAR(Child().Position().y, 0, 0.05f);
  WalkTo(6);
  EXPECT_EQ(Rig().State().name, "Move");
}

TEST_F(Hazards, StepsLeaveMarksInGooThatFade) {
  StartBare();
  Spawn("{from: Hazards/Slime, at: [0, 0, 2]}");
  WalkTo(3.2f);
  driver.Wait(0.5);
  // The container itself has to outlive its marks, since it is looked up again once they have
  // faded.
  EXPECT_GE(FindObject("Footstep Container")->ChildCount(), 2);
  driver.Wait(4);
  EXPECT_EQ(FindObject("Footstep Container")->ChildCount(), 0);
}

TEST_F(Hazards, AnActionWaitsForItsKindOfPress) {
  StartBare();
  // Each row has a press that must not do and one that must. A stick held at 0 0 is a press that
  // leaves the child in place; the timed kind, for example, ignores 0.5 seconds and accepts 1.2.
  for (const auto& [kind, tooLittle, enough] :
       {std::tuple("GetButtonDown", "wait 1", "stick 0 0 0.1"),
        {"GetDoubleButton", "stick 0 0 0.1\nwait 1", "stick 0 0 0.05\nstick 0 0 0.05"},
        {"GetButtonTimer", "stick 0 0 0.5\nwait 1", "stick 0 0 1.2"}}) {
    // The action destroys the trigger's own object, so the handle turning empty is the proof that
    // it ran.
    const auto trigger = Spawn(fmt::format(
        "{{SphereCollider: {{isTrigger: true}}, kTriggerGenericAction: {{inputType: {}, OnDoAction: Object.Destroy}}}}",
        kind));
    driver.Wait(0.5);
    Do(tooLittle);
    EXPECT_TRUE(trigger) << kind;
    Do(enough);
    EXPECT_FALSE(trigger) << kind;
  }
}

TEST_F(Hazards, EachRideRunsFromItsButtonToItsEndAndIsOfferedAgainLater) {
  StartBare();
  for (const char* kind : {"Swing", "MerryGoRound", "RockingHorse", "Slide"}) {
    const auto ride = Spawn(fmt::format("{{from: Rides/{}, at: [1.3, 0, 0]}}", kind));
    Do("until button OnClickRide 2\nwait 0.5\ntap OnClickRide\nwait 1");
    // The child is hidden during the ride, and a rider on the seat plays the animation named after
    // the ride.
    EXPECT_FALSE(Child().IsActive());
    EXPECT_EQ(ride->Find("Seat")->GetComponentInChildren<Animator>()->State().name, kind);
    Do("until event GamePlay:Ride:EndRide 6\nwait 4.5");
    EXPECT_TRUE(Child().IsActive());
    EXPECT_EQ(ride->Find("Seat")->ChildCount(), 0);
    // Tapping must fail at first because the button is not yet offered again. The next step then
    // gives it one second to appear.
    EXPECT_NE(ErrorOf("tap OnClickRide"), "");
    Do("until button OnClickRide 1");
    // The rides share one spot, so the old one has to go and the child has to return before the
    // next is spawned.
    ride->Destroy();
    Child().SetPosition(Vec3(0));
  }
}

}  // namespace
