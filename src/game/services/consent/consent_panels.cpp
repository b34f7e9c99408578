/*
 * Handles the buttons of two consent screens. Accepting the terms saves the consent, switches on
 * the plugins object and loads the game; withdrawing saves the refusal and hides the button that
 * offers it. Both store the answer through Userprefs.
 */
#include "game/services/consent/consent_panels.h"

#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "game/core/saved/userprefs.h"
#include "game/core/screens/load_screen_manager.h"
#include "game/services/ga_manager.h"
#include "game/services/splash_screen.h"

namespace game {
namespace {

const Registered<ConsentPopupEventistener, WithdrawConsent> registered;

}  // namespace

void ConsentPopupEventistener::Describe(Schema<ConsentPopupEventistener>& schema) {
  using Self = ConsentPopupEventistener;
  // PluginsObj is required because accepting uses it without a check; Splash may be left out.
  schema.RequiredFields<&Self::PluginsObj>();
  schema.Fields<&Self::Splash>();
  schema.Operations<&Self::OnClickTermsOfServiceButton, &Self::OnClickPrivacyPolicyButton,
                    &Self::OnClickAcceptTermsButton>();
}

void ConsentPopupEventistener::OnClickTermsOfServiceButton() { Device::OpenLink(Settings::Get("links.terms").Text()); }

void ConsentPopupEventistener::OnClickPrivacyPolicyButton() {
  Device::OpenLink(Settings::Get("links.privacyPolicy").Text());
}

void ConsentPopupEventistener::OnClickAcceptTermsButton() {
  Userprefs::Instance().SetValue("Is_gdpr_consent_Set", 1);
  PluginsObj->SetActive(true);
  Userprefs::Instance().SaveGDPRConsent(true);
  LoadScreenManager::Instance().LoadGame();
  Object().SetActive(false);
}

void WithdrawConsent::Describe(Schema<WithdrawConsent>& schema) {
  schema.Fields<&WithdrawConsent::WithdrawPanel, &WithdrawConsent::WithdrawConsentButton>();
  schema.Operations<&WithdrawConsent::Yes, &WithdrawConsent::No>();
}

void WithdrawConsent::Yes() {
  Userprefs::Instance().SaveGDPRConsent(false);
  // With consent withdrawn there is nothing left to withdraw, so the button goes too, if content
  // has one.
  SetActiveIfSet(WithdrawConsentButton, false);
  WithdrawPanel->SetActive(false);
  GAManager::Instance().NewDesignEvent("HUD:WithDraw:Yes");
}

// Leaves the saved consent and the button as they are, so the question can be asked again.
void WithdrawConsent::No() {
  WithdrawPanel->SetActive(false);
  GAManager::Instance().NewDesignEvent("HUD:WithDraw:No");
}

}  // namespace game
