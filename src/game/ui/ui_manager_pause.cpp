/*
 * Freezes a running level behind the pause panel and leads out of it again: back to the ride, to a
 * retry, or home. Time is stopped through the clock's scale and the ride sounds by a call of their
 * own, so each way out has to set the scale back. A retry or a trip home finishes in a callback,
 * which may have to wait for an interstitial.
 */
#include "game/core/economy/economy_manager.h"
#include "game/core/saved/userprefs.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/levels_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/panel_support.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

// Only the label is rounded, to one decimal, and the g format drops a trailing zero: 12.34 is
// shown as 12.3, and 12.04 as 12.
void AdjustCamera(CameraProperty property, float by, Label& display) {
  const float value = CameraController::Instance().UpdateCameraProperty(property, by);
  display.text = fmt::format("{:g}", std::nearbyint(value * 10) / 10);
}

}  // namespace

void UIManager::OnClickPauseBtn() {
  PlayEffectSound(SoundNames::ButtonClick);
  ReportEvent("GamePlay:PauseClicked");
  // The level's camera and the menu's switches may have changed since the start.
  RefreshCameraTexts();
  RefreshSwitches();
  Show(pausePanel);
  PauseGameplay();
  SoundManager::Instance().rideSounds->Pause();
}

void UIManager::ResumeGameplay() {
  ResumeGame();
  Hide(pausePanel);
  PlayEffectSound(SoundNames::ButtonClick);
  SoundManager::Instance().rideSounds->Resume();
}

void UIManager::PauseGameplay() { Clock::SetTimeScale(0); }

// Sets the scale to 1, whatever it was before. The panel and the ride sounds are left alone,
// unlike in ResumeGameplay.
void UIManager::ResumeGame() { Clock::SetTimeScale(1); }

void UIManager::RetryLevel() {
  // Comes before the ad and the reload, which would otherwise begin with time still stopped.
  ResumeGame();
  HideSmallPromotion();
  HideEndPanels();
  Hide(gamePlayPanel, pausePanel);
  SoundManager::Instance().StopNPCLoopingSound();
  SoundManager::Instance().StopRideLoopingMusic();
  PlayEffectSound(SoundNames::ButtonClick);
  ReportPanelEvent("GamePlayPanel", "RetryClicked");
  AfterInterstitial("RetryLevelGameplay", [this] { RetryLevelCallbackGameplay(); });
}

void UIManager::RetryLevelCallbackGameplay() {
  ReportPanelEvent("GamePlayPanel", "RetryLevel");
  HideSmallPromotion();
  HideEndPanels();
  Hide(gamePlayPanel);
  Userprefs::Instance().ShowMainMenu = false;
  LevelsManager::Instance().RetryLevel();
}

void UIManager::OnClickPausePanelHomeBtn() {
  PlayEffectSound(SoundNames::ButtonClick);
  SoundManager::Instance().StopRideLoopingMusic();
  ReportPanelEvent("PausePanel", "HomeClicked");
  Userprefs::Instance().FailLoadLevel = false;
  EconomyManager::Instance().EnableCoinBanner();
  EconomyManager::Instance().EnableGemBanner();
  OnClickHomeBtn();
}

void UIManager::OnClickHomeBtn() {
  ResumeGame();
  SoundManager::Instance().StopNPCLoopingSound();
  Hide(pausePanel);
  AfterHomeAd("HomeLevel");
}

void UIManager::AfterHomeAd(const std::string& placement) {
  // Early levels go home without an ad. With IAdSkipComplete at 3, level 2 leaves at once and
  // level 3 asks for the interstitial.
  if (completedLevel < Userprefs::Instance().IAdSkipComplete) return HomeBtnCallback();
  AfterInterstitial(placement, [this] { HomeBtnCallback(); });
}

void UIManager::HomeBtnCallback() {
  HideSmallPromotion();
  Userprefs::Instance().ShowMainMenu = true;
  LeaveForScene("GamePlay");
}

// If the manager is gone when the ad reports back, the continuation is dropped. That is what lets
// callers capture a bare this.
void UIManager::AfterInterstitial(const std::string& placement, std::function<void()> continuation) {
  // The ads outlive this scene.
  const auto whileAlive = [self = Ref(this), continuation = std::move(continuation)] {
    if (self) continuation();
  };
  AdsManager::Instance().ShowInterstitialAd(RewardsType::None, whileAlive, placement);
}

void UIManager::OnClickDistance(float val) { AdjustCamera(CameraProperty::Distance, val, *distanceText); }

void UIManager::OnClickRotationCam(float val) { AdjustCamera(CameraProperty::Rotation, val, *rotationText); }

// A change of 0 sends the current values through the click handlers, so they are rounded just as
// after a click.
void UIManager::RefreshCameraTexts() {
  OnClickDistance(0);
  OnClickRotationCam(0);
}

void UIManager::OnSoundBtnClick() {
  PlayEffectSound(SoundNames::ButtonClick);
  FlipSound();
}

void UIManager::OnMusicBtnClick() {
  PlayEffectSound(SoundNames::ButtonClick);
  FlipMusic();
}

}  // namespace game
