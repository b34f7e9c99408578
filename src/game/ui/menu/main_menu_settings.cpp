/*
 * Runs the main menu's settings panel: opening and closing it, its switches and link, the
 * withdrawal of consent and the digit taps that unlock a test mode. A withdrawal shows the spinner
 * and ends in ConsentCallback, which hides it. Typed digits build up in typedDigits_ across taps,
 * and OnFrame has to run for them to be forgotten.
 */
#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "game/core/saved/userprefs.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/answer.h"
#include "game/services/consent/ump_consent_manager.h"
#include "game/ui/menu/main_menu_manager.h"
#include "game/ui/panel_support.h"
#include "game/ui/toast.h"

namespace game {
namespace {

constexpr float kDigitMemorySeconds = 3;

}  // namespace

void MainMenuManager::InitSettings() {
  const Userprefs& prefs = Userprefs::Instance();
  // The button stays up only while there is a consent to withdraw: either condition alone hides
  // it.
  if (prefs.GDPRConsentValue == consent::kNotRequired || !prefs.GDPRConsent()) Hide(revokeConsent);
  SetShown(prefs.isTest, levelPanelBtn);
  buildVersion->text = "v" PIPKIN_VERSION;
  RefreshSwitches();
}

void MainMenuManager::OpenSettings() {
  PlayEffectSound(SoundNames::ButtonClick);
  HideSmallPromotion();
  Show(settingPanel);
  ReportEvent("MainMenu:Settings:Open");
}

void MainMenuManager::CloseSettings() {
  PlayEffectSound(SoundNames::ButtonClick);
  Hide(settingPanel);
  ShowOverallCP();
  ReportEvent("MainMenu:Settings:Close");
}

void MainMenuManager::PrivacyPolicy() {
  PlayEffectSound(SoundNames::ButtonClick);
  Device::OpenLink(Settings::Get("links.privacyPolicy").Text());
  AdsManager::Instance().HandleAppActivityInBG();
  ReportEvent("MainMenu:Settings:PrivacyPolicy");
}

void MainMenuManager::MusicValueChanged() { FlipMusic(); }

void MainMenuManager::SoundValueChanged() { FlipSound(); }

void MainMenuManager::RevokeConsent() {
  Show(spinner);
  UMPConsentManager::Instance().WihtdrawConsent(AnswerTo(this, &MainMenuManager::ConsentCallback));
}

void MainMenuManager::ConsentCallback(int consentStatus) {
  Log::Info("PluginsMan >> ConsentCallback : {}", consentStatus);
  Userprefs::Instance().SetGDPRConsent(consentStatus);
  Hide(spinner, revokeConsent);
}

void MainMenuManager::OnClickTestModeButton(int index) {
  // Each tap restarts the wait, so taps at 0 and 2 seconds are kept together until about 5
  // seconds.
  digitsTimer_ = kDigitMemorySeconds;
  typedDigits_ += std::to_string(index);

  const std::string unlockLevelPassword = Settings::Get("testMode.unlockLevelPassword").Text();
  // The whole entry is compared, not its tail, so a wrong digit spoils it until the timer runs
  // out. The second password is tested only at a length other than the first one's, so the two
  // need different lengths.
  if (typedDigits_ == unlockLevelPassword) {
    Log::Info("OT >> Test Mode");
    EnterTestMode();
    Userprefs::Instance().SetTestValues();
  } else if (typedDigits_.size() == unlockLevelPassword.size()) {
    Log::Info("OT >> Unlock Pswd not match");
  } else if (typedDigits_ == Settings::Get("testMode.completeLevelsPassword").Text()) {
    Log::Info("OT >> Complete All levels");
    EnterTestMode();
    Userprefs::Instance().SetCompleteValues();
  }
}

void MainMenuManager::EnterTestMode() {
  Userprefs::Instance().isTest = true;
  // Shown here as well, for InitSettings looks at isTest only when it runs.
  Show(levelPanelBtn);
  Toast::current().Show("Test Mode");
}

void MainMenuManager::OnFrame(float dt) {
  if (digitsTimer_ > 0) {
    digitsTimer_ -= dt;
  } else {
    typedDigits_.clear();
  }
}

}  // namespace game
