/*
 * Starts power-ups the way the game does, from stock, as a chosen objective or directly, and
 * checks their effect on the child, the guard and the quest counts. The main test runs each kind
 * through the same life: start, effect, pause, continue, end, restart, fail and revive. Look takes
 * a snapshot before the first start, and the child must match it after each end. The remaining
 * tests cover single rules such as timers, throws cut short, gadgets and the object pool.
 */
#include "engine/render/model_renderer.h"
#include "engine/ui/controls/button.h"
#include "game/core/saved/userprefs.h"
#include "game/player/powerups/catalogue/powerup_manager.h"
#include "game/player/powerups/kinds/banana_collision.h"
#include "game/player/powerups/kinds/object_pooler.h"
#include "game/player/powerups/power_up.h"
#include "game/player/powerups/power_up_controller.h"
#include "support/enemy_fixture.h"

namespace game {
namespace {

using enum PowerUps;
using testing::ElementsAre;

struct Powers : support::EnemyTest {
  static PowerUpController& Runner() { return *Hub().powerController; }
  static bool IsOn(PowerUps kind) { return Runner().CheckActivePowerUp(kind, true); }
  static void Notify(GameStates state) { LevelsManager::NotifySubscribers(state); }

  // Sets the stock to two so that one is left after the start, which shows that starting uses up
  // exactly one.
  static void TakeFromStock(PowerUps kind) {
    Userprefs::Instance().CurPowerUpUseCounter = 2;
    PowerupManager::Instance().SetCurrentPowerup(kind);
    Runner().StartPowerUp();
  }

  /// All that a power-up may change on the child, and has to put back.
  static std::vector<std::string> Look() {
    // Collected as text, so that a mismatch names the part or flag that was not put back.
    std::vector<std::string> look;
    for (const auto& part : Child().GetComponentsInChildren<ModelRenderer>()) {
      if (!part->Object().IsUnder(*Child().Find("Face")))
        look.push_back(fmt::format("{} {}", part->Object().name, part->GetMaterial().IsPlain()));
    }
    for (const char* flag : {"isHop", "isRoll", "isHulk", "isFloat", "Gadget"})
      look.push_back(fmt::format("{} {}", flag, Rig().GetInt(flag)));
    const SceneObject& rig = Rig().Object();
    // Rounding to two decimals lets tiny differences in height and scale pass, while the flags and
    // layer must match exactly.
    look.push_back(fmt::format("{} {:.2f} {:.2f} {} {} {}", Child().layer.Name(), rig.LocalPosition().y,
                               rig.LocalScale().x, Controller().freeSpeed.runningSpeed, Controller().isSprinting,
                               Controller().isFloating));
    return look;
  }

  /// A guard in the child's way east.
  void StartGuarded() { StartWith({"spawnPos: {at: [7, 0, 0], yaw: -90}, rotationSpeed: 0"}); }

  void RunEastUntil(AIStates state) {
    // A failed attempt ends the walk too, so being caught shows up in the next line and not as an
    // endless run.
    Steer({1, 0}, [&] { return StateOf(Body()) == state || Hub().HasAttemptEnded(); });
    EXPECT_FALSE(Hub().HasAttemptEnded());
  }

  /// Whether it is past a zone of that tag within `seconds`.
  void ExpectToCross(const std::string& tag, double seconds) {
    // The zone lies between the child and the finish at z -4. The time limit tells a crossing at
    // full pace from one that was slowed down.
    SpawnZone("tag: " + tag, -1, -3);
    const double start = Clock::Time();
    Steer({0, -1}, [&] { return Child().Position().z < -4 || Hub().HasAttemptEnded(); });
    EXPECT_FALSE(Hub().HasAttemptEnded());
    EXPECT_LT(Clock::Time() - start, seconds);
  }

  // Leads each kind into a situation that would go differently without it. Cases that move the
  // guard or the child leave them there unless they put them back, so the caller must not rely on
  // their places.
  void ExpectEffectOf(PowerUps kind) {
    switch (kind) {
      case Plunger:
      case Box:
        Do("stick 0 -1 0.2\nwait 0.5");
        // The child has moved and then stood still, so it should pass for an object. The guard is
        // set down 2 units away and may only look round, not give chase.
        Body().SetPosition(Child().Position() + Vec3(2, 0, 0));
        Do("wait 1");
        EXPECT_EQ(StateOf(Body()), AIStates::Rotate);
        return Body().SetPosition({7, 0, 0});
      case Sprint:
        // Gets up to speed first, short of the zone. The remaining 3.1 units must then take under
        // a second, which a pace of 3 would miss and one of 5 makes in about 0.6.
        Steer({0, -1}, [] { return Child().Position().z < -0.9f; });
        EXPECT_FALSE(Runner().Object().GetComponentsInChildren<ModelRenderer>().empty()) << "no afterimage";
        return ExpectToCross("Web", 1);
      case Hop:
        // Four units in 1.35 seconds call for an average of about 3 units a second.
        return ExpectToCross("Sticky", 1.35);
      case Roll:
      case Hulk:
        return RunEastUntil(AIStates::Smashed);
      case Banana:
      case Lego:
        // The guard must notice the child first, since it is in the chase that it slips.
        RunEastUntil(AIStates::Chase);
        WaitFor(AIStates::SlipFall, 2);
        // Exactly one entry: the slip must neither be missed nor counted twice.
        EXPECT_EQ(std::ranges::count(quests, kind == Lego ? QuestsType::UseLego : QuestsType::UseBanana), 1);
        return;
      case Fart:
        WalkTo(-4);
        // The guard is put down near the start, on the stretch that the child has just walked.
        Body().SetPosition({0, 0, 0.3f});
        return WaitFor(AIStates::Fart, 1);
      case Swim:
        // The strip is 20 units wide, so the child has to go through the water and can't walk
        // round it.
        Spawn("{layer: Pool, at: [0, 0, -1], BoxCollider: {size: [20, 2, 0.2]}}");
        return ExpectToCross("Ground", 3);
      case Balloon:
        return ExpectToCross("Death", 2);
      case hoverboard:
        return ExpectToCross("Cactus", 2);
      // Of the kinds under test only unicorn gets here. The bullet reaches from x 0.2 to 0.6, so
      // the child brushes against it in passing and must not fail.
      default:
        Spawn("{tag: Bullet, at: [0.4, 0.5, -0.8], SphereCollider: {radius: 0.2}}");
        return ExpectToCross("Ground", 2);
    }
  }
};

struct EachPower : Powers, testing::WithParamInterface<PowerUps> {};

TEST_P(EachPower, WorksIsPausedEndsAndLeavesTheChildAsItWasAlsoAfterAFail) {
  const PowerUps kind = GetParam();
  StartGuarded();
  const std::vector<std::string> normal = Look();
  const PowerUp& powerUp = *Runner().powerUps.at(static_cast<int>(kind));
  // The list is indexed by the enum's value, so an entry out of place would make the rest of the
  // test check the wrong power-up.
  ASSERT_EQ(powerUp.power, kind);

  TakeFromStock(kind);
  EXPECT_EQ(PowerupManager::Instance().GetPowerUpCounter(), 1);
  // The giant gets 3 seconds before its effect is tried, the others 0.6.
  driver.Wait(kind == Hulk ? 3 : 0.6);
  ExpectEffectOf(kind);
  // Takes the guard out, so that it can't catch the child during the long waits below.
  Body().SetActive(false);

  Runner().PausePower();
  // The pause lasts as long as the whole activation time, so a timer that kept running would have
  // ended the power-up by now.
  driver.Wait(powerUp.activationTime);
  EXPECT_TRUE(IsOn(kind));
  EXPECT_EQ(Child().layer.Name(), "Player");
  Runner().ContinuePowerUp();
  driver.Until([&] { return !IsOn(kind); }, powerUp.activationTime, "its end");
  driver.Wait(1);
  EXPECT_EQ(Look(), normal);

  // Starting it again in its cool-down ends the first run once more.
  TakeFromStock(kind);
  driver.Wait(0.1);
  LevelsManager::PlayerHide(true);
  driver.Wait(0.1);
  Notify(GameStates::Fail);
  // The kind has to be remembered beyond the fail, even though the power-up is no longer active
  // after the revive.
  EXPECT_EQ(Runner().CheckPowerBeforeFail(), kind);
  driver.Wait(1);
  Notify(GameStates::Revive);
  driver.Wait(1);
  EXPECT_FALSE(Runner().CheckAnyPowerUpActivated());
  EXPECT_EQ(Look(), normal);
}

INSTANTIATE_TEST_SUITE_P(, EachPower,
                         testing::Values(Plunger, Box, Sprint, Hop, Roll, Banana, Lego, Hulk, Fart, Swim, Balloon,
                                         hoverboard, unicorn),
                         [](const auto& info) { return EnumName(info.param); });

TEST_F(Powers, AGiantChosenBeforeTheLevelHasNoTimerAndEachSmashCountsOnce) {
  StartGuarded();
  PowerupManager::Instance().SetCurrentPowerup(Hulk);
  // This way in replaces StartPowerUp and must lead to a power-up without an end: after 40 seconds
  // no finish has been reported.
  Runner().SetObjectivePowerup();
  const int& ends = Count(PowerUpController::PowerUpIsFinished);
  driver.Wait(40);
  EXPECT_FALSE(Runner().timerObject->IsActiveSelf());
  EXPECT_EQ(ends, 0);

  Notify(GameStates::NextTask);
  RunEastUntil(AIStates::Smashed);
  // The extra second gives a second count for the same smash time to show up.
  driver.Wait(1);
  EXPECT_EQ(std::ranges::count(quests, QuestsType::UseHulkMode), 1);
}

TEST_F(Powers, APeelDropsIfItsPowerUpEndsInMidAirAndTheNextStartThrowsAgain) {
  // The guard runs at only 0.1, so it stays at a distance while peels are in the air.
  StartWith({"spawnPos: {at: [3.3, 0, 0], yaw: -90}, runSpeed: 0.1"});
  TakeFromStock(Banana);
  // A peel is in flight while it is aimed at the enemy and has not touched the ground.
  const auto flies = [] {
    return std::ranges::any_of(FindComponents<BananaCollision>(),
                               [](const auto& peel) { return peel->isTargetToEnemy && !peel->isGrounded; });
  };
  driver.Until(flies, 5, "a throw");
  Runner().OnOverrideButtonPowerup();
  driver.Until([&] { return !flies(); }, 2, "its landing");
  // A throw that was cut short must not leave anything behind that blocks the next one.
  TakeFromStock(Banana);
  driver.Until(flies, 2, "another throw");
}

TEST_F(Powers, AnInstantOneOutlastsItsCoolDown) {
  Start();
  // Has to be set before the start. The button then stays hidden while the power-up is still on
  // after 4 seconds.
  Runner().powerUps[static_cast<int>(Hop)]->executeType = PowerUpExecution::Instant;
  TakeFromStock(Hop);
  driver.Wait(4);
  EXPECT_FALSE(Runner().powerUpBtn->IsActiveSelf());
  EXPECT_TRUE(IsOn(Hop));
}

TEST_F(Powers, SpinachIsShownWhileItRunsAndItsBlowStopsTheChild) {
  Start();
  const Ref<SceneObject> eater = Spawn(R"(
    from: Player/Child
    active: false
    children: {Spinach: {active: false, PowerUpSpinach: {from: Player/Powers/Fields, with: {kind: Hop, seconds: 5}, controller: ..}, Button: PowerUpSpinach.BeatAI}})");
  const Ref<SceneObject> spinach = eater->Find("Spinach");
  spinach->GetComponent<PowerUp>()->Activate();
  // IsActiveSelf is the right question here, because the parent was spawned inactive and IsActive
  // would take that into account.
  EXPECT_TRUE(spinach->IsActiveSelf());
  EXPECT_FALSE(eater->GetComponent<kThirdPersonController>()->stopMove);
  // Invokes the click directly, which runs the BeatAI handler bound in the text above.
  spinach->GetComponent<Button>()->onClick.Invoke(*spinach);
  EXPECT_TRUE(eater->GetComponent<kThirdPersonController>()->stopMove);
  spinach->GetComponent<PowerUp>()->Deactivate();
  EXPECT_FALSE(spinach->IsActiveSelf());
}

TEST_F(Powers, AGadgetMakesWayForAPowerUpWithoutSpoilingIt) {
  Start();
  Child().Find("HoverboardGadget")->SetActive(true);
  LevelsManager::GadgetRevive.Raise();
  EXPECT_EQ(Rig().GetInt("Gadget"), 0);

  TakeFromStock(unicorn);
  // The hoverboard must go, yet the rig's Gadget value now belongs to the unicorn and must not be
  // cleared along with it.
  EXPECT_FALSE(Child().Find("HoverboardGadget")->IsActive());
  EXPECT_EQ(Rig().GetInt("Gadget"), 1);
  EXPECT_GT(Rig().Object().LocalPosition().y, 0.2f);
}

TEST_F(Powers, APoolHandsOutItsFreeCopiesInTurnAndGrowsOnlyIfItMay) {
  Start();
  ObjectPooler& pooler = *Spawn("ObjectPooler: {}")->GetComponent<ObjectPooler>();
  const int fixed = pooler.AddObject("Kits/CrawlGap", 3, false), growing = pooler.AddObject("Kits/CrawlGap", 0, true);
  // Takes a copy and gives its index, or -1 if the pool has none to give. Only switching the copy
  // on marks it as taken; without that the pool could hand it out again.
  const auto take = [&](int pool) {
    const Ref<SceneObject> copy = pooler.GetPooledObject(pool);
    SetActiveIfSet(copy, true);
    return copy ? std::ranges::find(pooler.GetAllPooledObjects(pool), copy) - pooler.GetAllPooledObjects(pool).begin()
                : -1;
  };
  // Elements in braces are evaluated from left to right, so these are four takes in order. The
  // search goes on from the last index and wraps round, 1, 2, 0, and then the fixed pool is
  // exhausted.
  EXPECT_THAT((std::vector{take(fixed), take(fixed), take(fixed), take(fixed)}), ElementsAre(1, 2, 0, -1));
  pooler.GetAllPooledObjects(fixed)[2]->SetActive(false);
  // Copy 2 is the only one switched off, so it must be the one that comes back.
  EXPECT_EQ(take(fixed), 2);
  EXPECT_THAT((std::vector{take(growing), take(growing), take(growing)}), ElementsAre(1, 0, 2));
}

}  // namespace
}  // namespace game
