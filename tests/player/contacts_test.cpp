/*
 * Walks the child through a running arena level and checks what touching pick-ups, zones, enemies,
 * hazards and gates does to it and to the level. The child is walked or steered into zones laid
 * along z, or Bump throws a solid body at it; then events, animation state, position and pace are
 * read. Pace is the shared yardstick: hazard tests take it before the first touch and compare it
 * exactly once the effects are over.
 */
#include "engine/ui/visuals/label.h"
#include "game/core/saved/userprefs.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/options_controller.h"
#include "game/player/contacts/collision_controller.h"
#include "game/player/movement/k_third_person_input.h"
#include "game/player/pads/floor_power_up.h"
#include "game/player/props/env_interactable_props.h"
#include "game/progression/abilities/ability_upgrade_manager.h"
#include "support/arena_fixture.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

using support::IsNear;
using testing::ElementsAre;

class ChildContacts : public support::ArenaTest {
 protected:
  /// Walk, run, sprint, turn and drag.
  static std::array<float, 5> Pace() {
    const kMovementSpeed& speed = Controller().freeSpeed;
    // Callers rely on this order: 0 to 2 are speeds, 3 is turning and 4 the body's drag.
    return {speed.walkSpeed, speed.runningSpeed, speed.sprintSpeed, speed.rotationSpeed,
            Child().GetComponent<Rigidbody>()->drag};
  }

  /// Something solid flies at the child, and is gone again.
  void Bump(const std::string& marks, double thenWait = 0.05) {
    const Ref<SceneObject> thing = Spawn(
        fmt::format("{{{}, SphereCollider: {{radius: 0.1}}, Rigidbody: {{useGravity: false, mass: 0.1}}}}", marks));
    // From 0.6 away at 4 m/s the body arrives within 0.15 s, inside the 0.2 s wait. One bump thus
    // takes 0.2 s plus thenWait, which the test of the one-second limit counts on.
    thing->SetPosition(Child().Position() + Vec3(0.6f, 0.5f, 0));
    thing->GetComponent<Rigidbody>()->SetVelocity({-4, 0, 0});
    driver.Wait(0.2);
    thing->Destroy();
    driver.Wait(thenWait);
  }
};

TEST_F(ChildContacts, PickingUpHidesTheItemTellsTheLevelAndSetsTheChildRunning) {
  Start();
  const Ref<SceneObject> marker = Hub().curLevel->CurTaskObj().collectObject;
  // Lies on the way to z = 3 but is not the task's object, so it must stay active and not be
  // counted.
  const Ref<SceneObject> unknown = SpawnZone("layer: Collectable", 1, 2);
  // Count hands out a reference, so the number read after the walk includes the events raised
  // during it.
  const int& collected = Count(LevelsManager::PlayerCollectEvent);
  WalkTo(3);
  EXPECT_EQ(collected, 1);
  EXPECT_FALSE(marker->IsActive());
  EXPECT_TRUE(unknown->IsActive());
  EXPECT_TRUE(Hub().curLevel->activethrowable->IsActive());
  EXPECT_TRUE(Rig().GetBool("isHolding"));
  EXPECT_FALSE(Controller().freeSpeed.walkByDefault);

  EXPECT_TRUE(FindObject("CollectEffect"));
  Do("wait 2");
  EXPECT_FALSE(FindObject("CollectEffect"));
}

TEST_F(ChildContacts, APrankAreaWithAMinigameShowsItInPlaceOfAThrow) {
  Start("{hasMiniGameAtReaction: true, miniGameObject: {active: false}}");
  const int& thrown = Count(LevelsManager::PlayerThrowEvent);
  WalkTo(6);
  EXPECT_TRUE(Hub().curLevel->CurTaskObj().miniGameObject->IsActive());
  EXPECT_FALSE(Hub().curLevel->activethrowable->IsActive());
  EXPECT_EQ(thrown, 0);
}

TEST_F(ChildContacts, AnOptionTriggerStopsTheChildFillsInTheChoiceAndFreezesTheGame) {
  Start("collectableOptions: {message: Which, option1: Pie, option2: Cake, correctOption: 1}");
  Hub().curLevel->CurTaskObj().hasOptionOnCollect = true;
  const Ref<OptionsController> options = *OptionsController::instance;
  SpawnZone("layer: TimeLineOptions", -1, -2);
  // Waits for the frozen clock instead of a place: the child halts on touching the zone, near
  // -0.75, short of the zone's edge at -1.
  Steer({0, -1}, [] { return Clock::TimeScale() == 0; });
  EXPECT_NEAR(Child().Position().z, -0.75f, 0.1f);
  EXPECT_EQ(options->MsgText->text, "Which");
  EXPECT_EQ(options->Option2->text, "Cake");
}

TEST_F(ChildContacts, TheChildCrawlsAndSwimsUntilItHasLeftTheLastOfOverlappingZones) {
  Start();
  for (const std::string kind : {"Crawl", "Swim"}) {
    const Ref<SceneObject> zones[] = {SpawnZone("layer: " + kind, -1, -2), SpawnZone("layer: " + kind, -1.8f, -4)};
    // At -3 the child has left the first zone, which ends at -2, but not the second; that one exit
    // must not end the state.
    WalkTo(-3);
    EXPECT_TRUE(Rig().State().IsName(kind));
    WalkTo(0);
    EXPECT_TRUE(Rig().State().IsName("Move"));
    for (const auto& zone : zones) zone->Destroy();
  }
}

TEST_F(ChildContacts, APadChargesOnlyWhileTheChildStaysAndARideIsOfferedOnlyFromCloseBy) {
  Start();
  std::vector<bool> collecting;
  Subscription listening = LevelsManager::CollectingPowerUp.Add([&](bool on) { collecting.push_back(on); });
  const auto pad =
      SpawnZone("layer: PowerUp, FillRing: {}, FloorPowerUp: {FillerImage: ., navigation: ., FillSpeed: 0.4}", -1, -2)
          ->GetComponent<FloorPowerUp>();
  pad->picture = Spawn("Picture: {}")->GetComponent<Picture>();
  pad->rewardObj = Spawn("{}");
  pad->Init({.powerUp = PowerUps::Swim});
  const auto ride =
      SpawnZone("layer: Interactable, EnvInteractableProps: {}", -3, -4)->GetComponent<EnvInteractableProps>();

  WalkTo(-3.5f);
  // Crossing the pad starts and stops the charge once, and the three seconds then spent beyond it
  // add nothing.
  EXPECT_THAT(collecting, ElementsAre(true, false));
  EXPECT_TRUE(ride->isInteracting);
  Do("until button OnClickRide 2\nwait 3");
  EXPECT_FALSE(pad->Granted());

  WalkTo(-1.5f);
  Do("wait 3");
  EXPECT_FALSE(ride->isInteracting);
  EXPECT_TRUE(pad->Granted());
  // The handler writes to collecting by reference and the event is static, so the subscription
  // ends while the vector still exists.
  listening.Cancel();
}

TEST_F(ChildContacts, AnEnemyIsReportedAtMostOnceASecondAndOnlyWhileItIsUpAndAbout) {
  Start();
  const int& reports = Count(Child().GetComponent<CollisionController>()->EnemyCollided);
  const auto enemy = [&](const std::string& state) {
    driver.Content().Add("Arena/" + state, "{asset: State, state: " + state + "}");
    return "layer: Enemy, BaseStateMachine: {initialState: Arena/" + state + "}";
  };
  Bump(enemy("Catch"));
  EXPECT_EQ(reports, 0);
  // Catch was not reported and starts no pause, so Chase counts at once. Patrol follows 0.5 s
  // later and is swallowed. The next Patrol comes 0.2 + 0.3 + 0.2 + 0.4 = 1.1 s after Chase and
  // counts, so a swallowed bump does not prolong the pause.
  Bump(enemy("Chase"), 0.3);
  Bump(enemy("Patrol"), 0.4);
  EXPECT_EQ(reports, 1);
  Bump(enemy("Patrol"));
  EXPECT_EQ(reports, 2);
}

TEST_F(ChildContacts, HoweverManyDeadlyThingsAreTouchedTheLevelFailsOnceAndAReviveStartsAfresh) {
  Start();
  const auto normal = Pace();
  const int lives = Userprefs::Instance().playerLives;
  const int& fails = Count(LevelsManager::LevelFail);
  const int& deaths = Count(LevelsManager::MudFail);
  // Sticky begins before the two deadly zones, so the child is already slowed when it dies, and
  // the revive has to undo that as well.
  SpawnZone("tag: Sticky", -1, -3);
  SpawnZone("tag: Death", -1.5f, -3);
  SpawnZone("tag: Cactus", -1.5f, -3);
  Steer({0, -1}, [] { return Hub().DeathTrigger; });
  Do("wait 1.8");
  EXPECT_TRUE(Rig().State().IsName("Death"));
  // The failure is reported some time after the death begins: not yet after 1.8 s, and exactly
  // once 4 s later.
  EXPECT_EQ(fails, 0);
  Do("wait 4");
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(Userprefs::Instance().playerLives, lives - 1);

  LevelsManager::NotifySubscribers(GameStates::Revive);
  Do("wait 4");
  EXPECT_THAT(Child().Position(), IsNear(Vec3(0), 0.05f));
  EXPECT_TRUE(Rig().State().IsName("Move"));
  EXPECT_EQ(Pace(), normal);
}

TEST_F(ChildContacts, NothingIsDeadlyOnceTheLevelIsWon) {
  Start("taskType: Give");
  Steer({0, 1}, [] { return Hub().HasAttemptEnded(); });
  SpawnZone("tag: Death", 0, 9);
  Do("wait 3");
  EXPECT_FALSE(Hub().DeathTrigger);
  EXPECT_TRUE(Rig().State().IsName("Success"));
}

TEST_F(ChildContacts, SlipperyGroundCarriesTheChildOnAtTwiceItsSpeed) {
  Start();
  const auto normal = Pace();
  SpawnZone("tag: Slippery", -1, -4);
  SpawnZone("tag: Slippery", -2, -6);
  WalkTo(-1.2f);
  // The child moves towards negative z, so faster means smaller: twice the walking speed, with 0.3
  // of slack.
  EXPECT_LT(Child().GetComponent<Rigidbody>()->Velocity().z, -2 * normal[0] + 0.3f);
  EXPECT_TRUE(Controller().lockRotation);
  Do("wait 2");
  // The slide carries on through the overlap of both zones and ends just past the second, whose
  // far edge is at -6.
  EXPECT_NEAR(Child().Position().z, -6.3f, 0.2f);
  EXPECT_FALSE(Controller().lockRotation);
  EXPECT_EQ(Pace(), normal);
}

TEST_F(ChildContacts, SlowDownsMayOverlapAndRepeatAndTheLastToEndBringsBackTheFirstPace) {
  Start();
  const auto normal = Pace();
  SpawnZone("tag: Sticky", -0.5f, -1);
  SpawnZone("tag: Sticky", -0.8f, -2);
  SpawnZone("tag: Web", -1.6f, -1.7f);
  SpawnZone("tag: Web", -2.4f, -2.5f);
  WalkTo(-1.4f);
  // The child is in the second Sticky zone with the first behind it: leaving the first must not
  // restore the pace.
  EXPECT_THAT(Pace(), ElementsAre(0.8f, 0.8f, 0.8f, 2, 20));
  Bump("tag: Bullet");
  WalkTo(-3);
  // Both Sticky zones are over, so turning and drag are back, while another slow-down still holds
  // the speeds at 0.8.
  EXPECT_THAT(Pace(), ElementsAre(0.8f, 0.8f, 0.8f, normal[3], normal[4]));
  EXPECT_TRUE(Rig().State(2).IsName("WebJump"));

  // The power-up ends what is left, and the pace must be the one from before the first slow-down,
  // not a slowed one saved in between.
  GivePowerUp(PowerUps::Fart);
  EXPECT_EQ(Pace(), normal);
}

TEST_F(ChildContacts, TheThirdBulletIsTheEndUnlessAPowerUpCameBetween) {
  Start();
  Bump("tag: Bullet");
  Bump("tag: Bullet");
  EXPECT_GT(CameraController::Instance().vigenette->falloff, 0);
  // The count starts again here: the last bullet is the fifth in all but the third since the
  // power-up.
  GivePowerUp(PowerUps::Fart);
  Bump("tag: Bullet");
  Bump("tag: Bullet");
  EXPECT_FALSE(Hub().DeathTrigger);
  Bump("tag: Bullet");
  EXPECT_TRUE(Hub().DeathTrigger);
}

TEST_F(ChildContacts, EachHazardIsHarmlessUnderThePowerUpsThatBeatIt) {
  using enum PowerUps;
  const std::pair<std::string, PowerUps> cases[] = {
      {"Death", Balloon}, {"Cactus", hoverboard}, {"Web", Hulk},    {"Web", Sprint},       {"Slippery", Hop},
      {"Sticky", Hop},    {"Bullet", unicorn},    {"Bullet", Hulk}, {"Bullet", hoverboard}};
  Start();
  const auto normal = Pace();
  for (const auto& [tag, power] : cases) {
    GivePowerUp(power);
    // The child stands at z = 0, so this zone encloses it at once, and Bump adds a solid body with
    // the same tag; the power-up has to hold against both.
    const Ref<SceneObject> zone = SpawnZone("tag: " + tag, -1, 1);
    Bump("tag: " + tag);
    zone->Destroy();
    EXPECT_FALSE(Hub().DeathTrigger) << tag;
    EXPECT_EQ(Pace(), normal) << tag;
  }
}

TEST_F(ChildContacts, OnlyASwimmerGetsPastThePoolsBlocker) {
  Start();
  const Ref<SceneObject> blocker = Spawn("{layer: Pool, at: [0, 0, -1], BoxCollider: {size: [4, 2, 0.2]}}");
  Do("stick 0 -1 1");
  EXPECT_TRUE(blocker->IsActive());
  WalkTo(0);
  // Without Swim a second of pushing did not remove the blocker at -1; with it the same direction
  // leads on to -2.
  GivePowerUp(PowerUps::Swim);
  WalkTo(-2);
}

TEST_F(ChildContacts, ACrawlGateOpensOnlyAfterItsLevel) {
  Start();
  const int required = AbilityUpgradeManager::Instance().GetAbilityIQRequiredLevel(AbilitiesIQ::Crawl);
  // Tests the boundary: at exactly the required level the gate is shut, one above it is open. A
  // new gate is spawned after the change, so nothing here depends on a standing gate noticing it.
  Userprefs::Instance().levelPrefs.unlockedLevel = required;
  const Ref<SceneObject> shut = Spawn("{from: Kits/CrawlGate, at: [0, 0, -2]}");
  Do("stick 0 -1 2");
  EXPECT_GT(Child().Position().z, -1.5f);
  EXPECT_THAT(Do("texts")["texts"], testing::Contains(fmt::format("After level {}", required)));

  shut->Destroy();
  Userprefs::Instance().levelPrefs.unlockedLevel = required + 1;
  Spawn("{from: Kits/CrawlGate, at: [0, 0, -2]}");
  WalkTo(-2);
  EXPECT_TRUE(Rig().State().IsName("Crawl"));
}

TEST_F(ChildContacts, ABumpKicksAPropUpAtMostOnceASecond) {
  Start();
  const auto rise = [&] {
    const Ref<SceneObject> prop =
        Spawn("{layer: Props, SphereCollider: {radius: 0.1}, Rigidbody: {useGravity: false, mass: 0.1}}");
    prop->SetPosition(Child().Position() + Vec3(0.36f, 0.5f, 0));
    Do("wait 0.4");
    // 0.5 is the starting height. Without gravity a prop that gets no kick stays there, so the
    // second one, 0.4 s after the first, has to read about 0.
    return prop->Position().y - 0.5f;
  };
  EXPECT_GT(rise(), 0.5f);
  EXPECT_LT(rise(), 0.05f);
}

}  // namespace
}  // namespace game
