/*
 * Decides what a failed level leads to and carries out the player's choice. A fail takes a life at
 * once, and three seconds later FailScreen picks the screen by isRevivable. A revival comes in
 * from UserReward, hides the panels and ends in a GameStates::Revive notice. A retry goes through
 * RetryLevelFail, which may put an interstitial or the no-ads panel first.
 */
#include "game/core/economy/economy_manager.h"
#include "game/core/saved/userprefs.h"
#include "game/core/screens/shared_menu_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"
#include "game/player/powerups/catalogue/powerup_manager.h"
#include "game/player/powerups/power_up_controller.h"
#include "game/services/ads/remove_ads_manager.h"
#include "game/ui/offers/retry_with_powerup.h"
#include "game/ui/panel_support.h"
#include "game/ui/ui_manager.h"

namespace game {

void UIManager::CollectToRevive() {
  // Only ever sets the flag: collecting in a task marked isFailure leaves it as it was.
  if (!LevelsManager::Instance().curLevel->CurTaskObj().isFailure) isRevivable = true;
}

void UIManager::ReviveRestore() { isRevivable = false; }

void UIManager::EnableFailPanel() {
  Userprefs& prefs = Userprefs::Instance();
  // Lives stop at zero, the point from which RetryLevelFail may put an ad before the retry.
  if (prefs.playerLives > 0) --prefs.playerLives;
  prefs.FailLoadLevel = true;
  Hide(gamePlayPanel);
  StartRoutine(FailScreen());
}

Routine UIManager::FailScreen() {
  co_await Seconds(3);
  // Read after the wait, so a change to the flag in those three seconds still counts.
  if (!isRevivable) {
    ReportPanelEvent("FailPanel", "Shown");
    Show(FailWithOutRevive);
    RetryWithPowerup::Instance().ShowPowerupBtns();
    SoundManager::Instance().StopNPCLoopingSound();
    PlayJingle(SoundNames::LevelFail);
  } else if (LevelsManager::Instance().CheckIfAnyFloorPowerUpActive()) {
    Show(failPanel);
    ReportLevelEvent("FailPanel", "Shown");
  } else {
    ReportPanelEvent("RevivePanel", "Shown");
    SoundManager::Instance().FadeOutBGMusic(0.5f);
    Show(revivePanel);
  }
}

void UIManager::RevivePlayer(float fadeTime) {
  Hide(revivePanel, failPanel, FailWithOutRevive);
  EconomyManager::Instance().DisableCoinBanner();  // The retry offers bring it out.
  SharedMenuManager::Instance().FadeOutScreen([this] { ReviveNotify(); }, fadeTime);
}

void UIManager::ReviveNotify() { LevelsManager::NotifySubscribers(GameStates::Revive); }

Routine UIManager::GrantRevivePowerUp() {
  const PowerUps power = PowerupManager::Instance().GetRandomPowerup();
  PowerupManager::Instance().SetCurrentPowerup(power);
  // Longer than the 2 seconds that UserReward gives the fade, which it starts just before this.
  co_await Seconds(3.5f);
  if (controller) {
    controller->StartPowerUp();
  } else {
    Log::Error("PowerUpController not assigned!");
  }
  Log::Info("Revived with power-up: {}", power);
}

void UIManager::RetryLevelFail() {
  HideEndPanels();
  PlayEffectSound(SoundNames::ButtonClick);
  ReportPanelEvent("FailPanel", "RetryClicked");

  Userprefs& prefs = Userprefs::Instance();
  // The retry is immediate below level IAdSkipFail or while a life is left: with IAdSkipFail at 6,
  // a player on level 5 retries at once even without lives.
  if (prefs.levelPrefs.unlockedLevel < prefs.IAdSkipFail || prefs.playerLives != 0) {
    RetryLevelCallbackFail();
  } else if (prefs.failAdCount < prefs.noAdsPopupRepeat || prefs.RemoveAdsReward ||
             prefs.GetValue("RemoveAds", false)) {
    AfterInterstitial("RetryLevelFail", [this] { RetryLevelCallbackFail(); });
  } else {
    prefs.failAdCount = 0;
    RemoveAdsManager::Instance().isAutoOpen = true;
    RemoveAdsManager::Instance().EnableDisableNoAdsPanel(true);
  }
}

void UIManager::RetryLevelCallbackFail() {
  ReportPanelEvent("FailPanel", "RetryLevel");
  // Counts each retry that comes through here, with or without an ad, towards the next no-ads
  // panel.
  ++Userprefs::Instance().failAdCount;
  HideEndPanels();
  RemoveAdsManager::Instance().EnableDisableNoAdsPanel(false);
  LevelsManager::Instance().RetryLevel();
  Userprefs::Instance().ShowMainMenu = false;
}

void UIManager::OnClickFailPanelHomeBtn() {
  ReportPanelEvent("FailPanel", "HomeClicked");
  // EnableFailPanel set this at the fail; going home takes it back.
  Userprefs::Instance().FailLoadLevel = false;
  OnClickHomeBtn();
}

}  // namespace game
