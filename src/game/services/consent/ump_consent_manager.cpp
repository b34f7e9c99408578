/*
 * Takes the consent service through its steps on two roads, the check at start-up and a later
 * withdrawal, and reports one number as the result. The answer to one step starts the next:
 * update, load a form, show it or the privacy options. Steps leave their result in consentValue_,
 * and OnFrame passes it to the listener that belongs to road_.
 */
#include "game/services/consent/ump_consent_manager.h"

#include "engine/device/settings.h"
#include "game/core/saved/userprefs.h"
#include "game/services/answer.h"

namespace game {
namespace {

using providers::Consent;
using providers::ConsentStatus;

const Registered<UMPConsentManager> registered;

ConsentStatus Status() { return Consent::Current().Status(); }

/// The results are numbered like the service's statuses.
int StatusCode() { return static_cast<int>(Status()); }

}  // namespace

bool consent::IsGranted() {
  const Userprefs& prefs = Userprefs::Instance();
  // Both sides must agree: a service result of kObtained still counts as refused if the player's
  // own saved consent is false.
  return (prefs.GDPRConsentValue == kNotRequired || prefs.GDPRConsentValue == kObtained) && prefs.GDPRConsent();
}

void UMPConsentManager::GetConsent() {
  Log::Info("OT >> GetConsent");
  // Chosen before the request, as it decides who hears the result and how a failure is reported.
  road_ = Road::StartUp;
  Consent::Request request{.underAgeOfConsent = false};
  ReadValue(request.testDevicesInEurope, Settings::Get("consent.testDevices"), {});
  Consent::Current().Update(request, AnswerTo(this, &UMPConsentManager::OnConsentInfoUpdated));
}

void UMPConsentManager::OnConsentInfoUpdated(const Outcome& error) {
  if (error) {
    Log::Warning("OT >> OnConsentInfoUpdated, error: {}", error->message);
    consentValue_ = consent::kError;
    return;
  }
  Log::Info("OT >> OnConsentInfoUpdated, status: {}", Status());
  if (Status() != ConsentStatus::Unknown && Status() != ConsentStatus::Required) {
    // kObtained here means that ads may be requested, so a status of not required is reported that
    // way too when the service permits ads.
    consentValue_ = Consent::Current().CanRequestAds() ? consent::kObtained : StatusCode();
  } else if (Consent::Current().IsFormAvailable()) {
    LoadConsentForm();
  } else {
    consentValue_ = consent::kError;
  }
}

void UMPConsentManager::WihtdrawConsent(ConsentCallback consentUpdatedCallback) {
  Log::Info("OT >> WihtdrawConsent, status : {}", Status());
  if (Status() != ConsentStatus::Obtained) {
    Log::Info("OT >> consent not provided, no need to revoke.");
    if (consentUpdatedCallback) consentUpdatedCallback(consentValue_);
    return;
  }
  road_ = Road::Withdrawal;
  consentUpdatedCallback_ = std::move(consentUpdatedCallback);
  Consent::Current().LoadAndShowFormIfRequired(AnswerTo(this, &UMPConsentManager::OnWithdrawFormDismissed));
}

void UMPConsentManager::OnWithdrawFormDismissed(const Outcome& error) {
  if (Failed("OnWithdrawFormDismissed", error)) return;
  Consent::Current().IsFormAvailable() ? LoadConsentForm() : ShowPrivacyOptions();
}

void UMPConsentManager::LoadConsentForm() {
  Log::Info("OT >> LoadConsentForm");
  Consent::Current().LoadForm(AnswerTo(this, &UMPConsentManager::OnLoadFormCallback));
}

// A required form is shown now. With consent already obtained, as in a withdrawal, the privacy
// options let the player change it; any other status is itself the result.
void UMPConsentManager::OnLoadFormCallback(const Outcome& error) {
  if (Failed("OnLoadFormCallback", error)) return;
  if (Status() == ConsentStatus::Required) {
    Consent::Current().ShowLoadedForm(AnswerTo(this, &UMPConsentManager::OnFormDismissed));
  } else if (Status() == ConsentStatus::Obtained) {
    ShowPrivacyOptions();
  } else {
    consentValue_ = StatusCode();
  }
}

void UMPConsentManager::ShowPrivacyOptions() {
  Consent::Current().ShowPrivacyOptionsForm(AnswerTo(this, &UMPConsentManager::OnPrivacyFormDismissed));
}

void UMPConsentManager::Finish(std::string_view step, const Outcome& error) {
  if (!Failed(step, error)) consentValue_ = StatusCode();
}

// Logs the step even on success. On an error it has already stored the result, so the caller need
// only return.
bool UMPConsentManager::Failed(std::string_view step, const Outcome& error) {
  Log::Info("OT >> {}", step);
  if (!error) return false;
  Log::Warning("OT >> {} errorCode : {}, message : {}", step, error->code, error->message);
  consentValue_ = road_ == Road::StartUp ? consent::kError : StatusCode();  // A failed withdrawal changes nothing.
  return true;
}

void UMPConsentManager::OnFrame(float) {
  // Taken and reset in one step, so a result is delivered once and not again on the next frame.
  const int result = std::exchange(consentValue_, consent::kNoResult);
  if (result == consent::kNoResult) return;
  if (road_ == Road::StartUp) return consentCallback.Raise(result);
  // The slot is emptied before the call, so a callback that starts another withdrawal can store
  // its own without losing it.
  if (const ConsentCallback callback = std::exchange(consentUpdatedCallback_, nullptr)) callback(result);
}

}  // namespace game
