/*
 * Plays through the ways to get a power-up: the list and the dropdown with their stock, the video
 * buttons of the HUD, saved unlocks, the trophy road and the pads in a level. Active names the
 * running kinds and Stock the uses left; reading both tells a power-up that was started from a
 * stock that was only refilled. Videos are answered with watch-ad or skip-ad once something in the
 * game has asked for one. The last test covers just the animated preview.
 */
#include "engine/ui/controls/dropdown.h"
#include "game/core/saved/userprefs.h"
#include "game/player/pads/trail_manager.h"
#include "game/player/powerups/catalogue/powerup_manager.h"
#include "game/player/powerups/power_up_controller.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/powerups/power_up_animation_controller.h"
#include "game/ui/powerups/power_up_picker.h"
#include "support/arena_fixture.h"

namespace game {
namespace {

using enum PowerUps;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct GettingPowerUps : support::ArenaTest {
  std::vector<std::string> Active() { return Do("state")["powerUps"]; }
  std::vector<std::string> Texts() { return Do("texts")["texts"]; }
  static int Stock() { return PowerupManager::Instance().GetPowerUpCounter(); }

  // A pad has no button whose appearance could be awaited, so the pad tests call this before
  // walking on; otherwise the walk could end before a video is loaded.
  void AwaitVideo() {
    AdsManager::Instance().CheckInit();
    driver.Until([] { return AdsManager::Instance().isRewardedAdLoaded(); }, 30, "a video");
  }

  // The pad lies at -2, so WalkTo(-1.8f) reaches it and WalkTo(0) steps off it again.
  void StartWithPad(const std::string& record) {
    Start("{}", "LevelController: {rewardPowerUps: {spawnPosition: {at: [0, 0, -2]}, " + record + "}}");
  }
};

TEST_F(GettingPowerUps, TheListSpendsTheStockAndAVideoRefillsIt) {
  Do("set-pref Powerup:Hop:Unlocked int 1\nset-pref Powerup:Sprint:Unlocked int 1\nset-pref PowerCounter int 1");
  Start();
  // Button 1 is Hop and button 0 is Sprint, although the prefs were set in the other order.
  Do("tap OnPowerupButtonClicked 1");
  EXPECT_THAT(Active(), ElementsAre("Hop"));
  EXPECT_EQ(Stock(), 0);

  Do("wait 16");
  EXPECT_THAT(Active(), IsEmpty());
  EXPECT_NE(ErrorOf("tap OnPowerupButtonClicked"), "") << "it is cooling down";
  Do("until button OnPowerupButtonClicked 4\nwait 0.5");
  // With the stock empty both kinds are offered for a video, hence at least two labels.
  EXPECT_THAT(Texts(), Contains("AD").Times(testing::Ge(2)));

  Do("tap OnPowerupButtonClicked 0\nskip-ad\nwait 2");
  EXPECT_THAT(Active(), IsEmpty());
  Do("tap OnPowerupButtonClicked 0\nwatch-ad\nwait 0.5");
  EXPECT_THAT(Active(), ElementsAre("Sprint"));
  // A video adds 3 uses, and the tap that asked for it spends one of them at once.
  EXPECT_EQ(Stock(), 2);

  LevelsManager::NotifySubscribers(GameStates::Fail);
  Do("wait 1");
  // A revive has to make the buttons usable again within a second, even though a power-up had just
  // been started.
  LevelsManager::NotifySubscribers(GameStates::Revive);
  Do("until button OnPowerupButtonClicked 1");
}

TEST_F(GettingPowerUps, TheDropdownStartsAKindAndItsVideoOnlyRefills) {
  Start();
  PowerupsStatus_SO::powerups().CheckStatus(Roll);
  Userprefs::Instance().CurPowerUpUseCounter = 0;
  // The HUD's own picker is switched off so that the helper spawned below is the one at work.
  FindComponent<PowerUpPicker>()->SetEnabled(false);
  const auto picker = Spawn(R"(
    Canvas: 8
    PowerUpsHelper: {powerupsDropdown: Menu, counterText: Count, counterAdBtn: Video,
                     powerups: [{powerupType: Hop, icon: Icons/Star}, {powerupType: Roll, icon: Icons/Star}]}
    children:
      Count: {Rect: 80, Label: {}}
      Video: {from: Widgets/Button, Button: PowerUpsHelper.OnClickAdBtn}
      Menu: {from: Widgets/Dropdown, Dropdown: {onClick: PowerUpsHelper.OnClickDropDown, onValueChanged: PowerUpsHelper.SwitchPowerupBtn}})")
                          ->GetComponent<PowerUpPicker>();
  // The helper is spawned outside the HUD, so it is handed the controller before its list is
  // enabled.
  picker->controller = Hub().powerController;
  picker->EnablePowerupList();

  AwaitVideo();
  Do("tap OnClickAdBtn\nwatch-ad\nwait 0.5");
  EXPECT_EQ(Stock(), 3);
  // Unlike a video from the list, this one belongs to no kind: all 3 uses stay in stock and
  // nothing starts.
  EXPECT_THAT(Active(), IsEmpty());
  Do("tap OnClickDropDown\nwait 0.5\ntap Choose\nuntil event GamePlay:PowerUps:PowerUpBtn:Roll:Selected 1");
  EXPECT_THAT(Active(), ElementsAre("Roll"));
}

TEST_F(GettingPowerUps, TheVideosOfTheHudGrantTheirPowerUpOnce) {
  Start();
  Do("wait 2\ntap UIPowerUp.GrantPowerUp\nwatch-ad\nwait 2");
  EXPECT_THAT(Active(), ElementsAre("Sprint"));
  EXPECT_NE(ErrorOf("tap UIPowerUp.GrantPowerUp"), "");
  Do("tap UIPowerUpHide.GrantPowerUp\nwatch-ad\nwait 0.5");
  // Either kind may come. Matching a single element also demands that Sprint is no longer running.
  EXPECT_THAT(Active(), ElementsAre(testing::AnyOf("Box", "Plunger")));
  EXPECT_EQ(Stock(), 2);
}

TEST_F(GettingPowerUps, AnUnlockHoldsAfterARestart) {
  driver.Content().Add("Powerups Status",
                       R"({asset: PowerupsStatus_SO, powerUps: [{type: Hop}, {type: Roll}, {type: Fart}]})");
  Do("open Day");
  // CheckStatus does more than look: it unlocks the kind, and the unlock is saved. Swim is not
  // among the three kinds of this catalogue, so asking for it must not raise the count.
  PowerupsStatus_SO::powerups().CheckStatus(Hop);
  PowerupsStatus_SO::powerups().CheckStatus(Swim);
  Do("quit\nopen Day");
  EXPECT_EQ(PowerupManager::Instance().CheckIfUnlocked(Hop), PowerupStatus::Unlocked);
  EXPECT_EQ(PowerupManager::Instance().GetUnlockedCount(), 1);
}

TEST_F(GettingPowerUps, AManagerGivenACatalogueOfItsOwnAnswersFromItAndOtherwiseTakesTheSharedOne) {
  driver.Content().Add(
      "Test/Catalogue",
      R"({asset: PowerupsStatus_SO, powerUps: [{type: Roll, powerupStatus: Unlocked, name: Barrel}]})");
  driver.Content().Add("Scenes/OwnCatalogue", "children: {Powers: {PowerupManager: {pwrupSo: Test/Catalogue}}}");
  Do("open OwnCatalogue\nwait 0.1");
  EXPECT_EQ(PowerupManager::Instance().GetTotalPowerupsCount(), 1);
  EXPECT_EQ(PowerupManager::Instance().GetPowerUpName(Roll), "Barrel");
  Do("quit\nopen Day");
  // The manager is asked for ahead of the wait, which gives it frames in which to take up its
  // catalogue.
  PowerupManager::Instance();
  Do("wait 0.1");
  // Addresses are compared, so an equal copy of the shared catalogue would not pass.
  EXPECT_EQ(PowerupManager::Instance().pwrupSo.Get(), &PowerupsStatus_SO::powerups());
  EXPECT_EQ(PowerupManager::Instance().GetTotalPowerupsCount(), std::ssize(PowerupsStatus_SO::powerups().powerUps));
}

TEST_F(GettingPowerUps, AKindClaimedOnTheTrophyRoadIsInTheListOfTheNextLevel) {
  Do("set-pref Trophies int 34\nset-pref levelNo int 3\nlaunch\nuntil button OnClickTrophyRoadButton");
  Do("tap OnClickTrophyRoadButton\nwait 3");
  for (int stop = 0; stop < 2; ++stop) Do("until button OnClickClaimBtn\ntap OnClickClaimBtn");
  Do("until button OnClickCloseBtn\ntap OnClickCloseBtn\nplay for 1\nuntil button FadeObjects");
  Do("tap FadeObjects\nuntil button OnPowerupButtonClicked\ntap OnPowerupButtonClicked");
  EXPECT_THAT(Active(), ElementsAre("Sprint"));
}

TEST_F(GettingPowerUps, AClaimOnTheTrophyRoadIsEnoughToUnlockItsKindAtTheNextStart) {
  Do("open Day");
  // Only the claim is recorded here and the catalogue is not touched; Hop has to be unlocked from
  // that record when the game opens again.
  Userprefs::Instance().SetTRRewardStatus(2, TR_RewardTypes::Powerups);
  Do("quit\nopen Day");
  EXPECT_EQ(PowerupManager::Instance().CheckIfUnlocked(Hop), PowerupStatus::Unlocked);
  EXPECT_EQ(PowerupManager::Instance().GetUnlockedCount(), 1);
}

TEST_F(GettingPowerUps, ARequiredTimedPadShowsTheItemAndLendsAUseToAnEmptyStock) {
  Do("set-pref PowerCounter int 0");
  StartWithPad("powerUp: Hop, isRequired: true, isTimed: true");
  const Ref<SceneObject> item = Hub().curLevel->CurTaskObj().collectObject;
  EXPECT_FALSE(item->IsActive());
  WalkTo(-1.8f);
  Do("until event PowerUps:Hop:Level1:FreeUnlock 2");
  EXPECT_TRUE(item->IsActive());
  EXPECT_THAT(Active(), ElementsAre("Hop"));
  // The stock is 0 before and after, because the use that the pad lends is spent on the spot.
  EXPECT_EQ(Stock(), 0);
  Do("wait 16");
  EXPECT_THAT(Active(), IsEmpty());
}

TEST_F(GettingPowerUps, AVideoPadAsksAgainAfterARefusalAndItsPowerUpComesBackWithARevive) {
  StartWithPad("powerUp: unicorn, rewardType: Video");
  AwaitVideo();
  WalkTo(-1.8f);
  Do("skip-ad\nwait 1");
  EXPECT_THAT(Active(), IsEmpty());
  // After a refusal the player has to step off and on again to be asked anew, and another video
  // must be loaded by then.
  WalkTo(0);
  AwaitVideo();
  WalkTo(-1.8f);
  Do("watch-ad\nuntil event PowerUps:unicorn:Level1:RewardUnlock 2");
  LevelsManager::NotifySubscribers(GameStates::Fail);
  Do("wait 1");
  EXPECT_THAT(Active(), IsEmpty());
  // The failure has ended the power-up; the revive restores it without a second video.
  LevelsManager::NotifySubscribers(GameStates::Revive);
  EXPECT_THAT(Active(), ElementsAre("unicorn"));
}

TEST_F(GettingPowerUps, TrailPadsOfferTheTrailsInTurn) {
  Do("set-pref trailIndex int 5");
  Start();
  TrailManager::Instance().SpawnTrailObject({Spawn("at: [0, 0, -2]")});
  AwaitVideo();
  WalkTo(-1.8f);
  Do("watch-ad\nuntil event Trail:Level1:RewardClaim 2");
  EXPECT_TRUE(Child().Find("StarTrail")->IsActive());
  EXPECT_FALSE(Child().Find("Dust")->IsActive());
  // The saved index goes from 5 round to 0, and the trail put on is the star one.
  EXPECT_EQ(Do("pref trailIndex")["value"], 0);
}

TEST_F(GettingPowerUps, ThePreviewJumpsToTheSamePlaceEachTimeAndMakesTheKindsMove) {
  Start();
  const auto preview = Spawn(R"(children: {Stage: {from: Panels/PowerUpPreview/Stage},
                                           Panel: {Canvas: 8, children: {Show: {from: Panels/PowerUpPreview/Picture}}}})")
                           ->GetComponentInChildren<PowerUpAnimationController>();
  driver.Wait(0.1);
  // Three kinds in a row would expose jumps that add up: the height has to be within 1 of 0 after
  // each.
  for (const auto& [kind, state] : {std::pair(Roll, "Float"), {Lego, "Juggle"}, {Swim, "Juggle"}}) {
    preview->ActiveAbilityInTryItPanel(kind);
    driver.Wait(1.2);
    EXPECT_EQ(preview->abilityAnimController->State().name, state);
    EXPECT_NEAR(preview->baby->LocalPosition().y, 0, 1);
    // The shower is looked up just for Roll and Lego; for Swim the movement alone is checked.
    if (kind != Swim) {
      const Ref<PanelParticles> shower = preview->powerUpParticles.at(kind);
      EXPECT_TRUE(shower->IsPlaying());
      EXPECT_THAT(shower->Positions(), testing::Not(testing::IsEmpty()));
    }
  }
}

}  // namespace
}  // namespace game
