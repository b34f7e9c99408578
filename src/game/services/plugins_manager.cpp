/*
 * Runs the start-up sequence. OnStart asks for consent, and the answer arrives in ConsentCallback,
 * which records it and starts app analytics and a timed routine for the remaining services, the
 * game's loading and the reminder. Services that answer later do so through callbacks, which set
 * the flags that guard against a second start. The routine waits fixed times between steps, not
 * for those answers, so a slow or failed service does not hold back the game.
 */
#include "game/services/plugins_manager.h"

#include "engine/device/app_state.h"
#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "game/core/saved/userprefs.h"
#include "game/core/screens/load_screen_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/answer.h"
#include "game/services/consent/ump_consent_manager.h"
#include "game/services/crosspromotion/ot_crosspromotions_manager.h"
#include "game/services/ga_manager.h"
#include "game/services/mobile_notification_manager.h"
#include "providers/analytics.h"
#include "providers/attribution.h"

namespace game {
namespace {

using providers::AppAnalytics;
using providers::Attribution;

const Registered<PluginsManager, FacebookManager> registered;

/// Gives a manager that content has not named another second to appear.
template <class Manager>
Routine FindIfUnset(Ref<Manager>& manager) {
  // The reference is to the caller's own field, so what is found after the wait stays there for
  // later use. A field that is already set costs no wait.
  if (manager) co_return;
  co_await Seconds(1);
  manager = FindComponent<Manager>();
}

}  // namespace

void PluginsManager::Describe(Schema<PluginsManager>& schema) {
  schema.Fields<&PluginsManager::adsManager, &PluginsManager::gaManager>();
}

// False when no PluginsManager exists, so code that asks in a scene without one is not held up.
bool PluginsManager::IsAwaitingConsent() { return Existing() && !Existing()->hasConsentResult_; }

void PluginsManager::OnEnable() {
  // The subscription must be in place before OnStart calls GetConsent, or an answer given during
  // that call would be lost.
  WhileEnabled(UMPConsentManager::consentCallback, &PluginsManager::ConsentCallback);
  WhileEnabled(OTCrosspromotionsManager::notifyCrosspromotionStatus, &PluginsManager::OnCPCampaignAvailable);
  WhileEnabled(AppState::Quitting, &PluginsManager::OnQuit);
}

void PluginsManager::OnStart() {
  Log::Info("OT >> Platform is {}", PublisherStoreType::Playstore);
  UMPConsentManager::Instance().GetConsent();
}

void PluginsManager::ConsentCallback(int consentStatus) {
  Log::Info("PluginsMan >> ConsentCallback : {}", consentStatus);
  Userprefs::Instance().SetGDPRConsent(consentStatus);
  // Any answer ends the waiting, a refusal included; the flag says that the question is settled,
  // not that consent was given.
  hasConsentResult_ = true;
  // Set before the chain starts, because InitAttributionSDK later passes it to the attribution
  // service.
  if (consentStatus == consent::kRequired) isGDPRArea = true;
  InitiliazePluginsAfterConsent();
}

void PluginsManager::InitiliazePluginsAfterConsent() {
  InitAppAnalytics();
  StartRoutine(InitializePluginsRoutine());
}

Routine PluginsManager::InitializePluginsRoutine() {
  // With both managers set, the steps fall at about 0.5 s for analytics, 1.5 s for ads, 2.5 s for
  // the first attribution, 3.5 s for loading the game, 4.5 s for the second attribution and 5.5 s
  // for the reminder. Each manager that has to be searched for moves the later steps back by one
  // second.
  co_await Seconds(0.5f);
  Log::Info("PluginsMan >> Initializing GA");
  co_await FindIfUnset(gaManager);
  // Still unset after the search means that this step is skipped and the chain goes on, so the
  // game loads even without the manager.
  if (gaManager) {
    gaManager->InitGA();
    Log::Info("PluginsMan >> GA init sent");
  }

  co_await Seconds(1);
  Log::Info("PluginsMan >> Initializing Ads");
  co_await FindIfUnset(adsManager);
  if (adsManager) {
    adsManager->Init();
    Log::Info("PluginsMan >> Ads init sent");
  }

  co_await Seconds(1);
  Log::Info("PluginsMan >> Initializing first attribution");
  InitAttributionSDK();

  co_await Seconds(1);
  LoadScreenManager::Instance().LoadGame();

  co_await Seconds(1);
  Log::Info("PluginsMan >> Initializing second attribution");
  providers::RevenueAttribution::Current().Start();

  co_await Seconds(1);
  Log::Info(" PluginsMan >> Sending default notification call");
  // MobileNotificationManager also makes this call itself, ten seconds after its own start. Its
  // flag lets only the first call that passes the checks act.
  MobileNotificationManager::Instance().SetDefaultNotification();
}

// The try covers the whole body so that an exception from the provider ends here. If it escaped,
// InitiliazePluginsAfterConsent would not reach StartRoutine, and the game would not load.
void PluginsManager::InitAppAnalytics() try {
  // Offline, the flag stays false, so a later call can still start the service.
  if (isAppAnalyticsInitialized || !Device::IsNetworkReachable()) return;
  AppAnalytics::Current().CheckDependencies(AnswerTo(this, &PluginsManager::OnAppAnalyticsChecked));
} catch (const std::exception& error) {
  Log::Error("PluginsMan >> App analytics could not check its dependencies: {}", error.what());
}

void PluginsManager::OnAppAnalyticsChecked(const std::optional<providers::Error>& error) {
  if (error) return Log::Error("PluginsMan >> App analytics lacks its dependencies: {}", error->message);

  // One answer decides all four storage and advertising permissions; they are not asked for
  // separately.
  const bool granted = consent::IsGranted();
  AppAnalytics::Current().Start({.analyticsStorage = granted,
                                 .adStorage = granted,
                                 .adUserData = granted,
                                 .adPersonalization = granted,
                                 .collect = true,
                                 .uncaughtExceptionsAreFatal = false,
                                 .debugLog = true});
  Log::Info("PluginsMan >> App analytics started, consent {}", granted ? "granted" : "denied");
  // Set only once Start has been called. OnQuit relies on it to release nothing that was not
  // started.
  isAppAnalyticsInitialized = true;
  AppAnalytics::Current().LogEvent("SessionStart", {{"session", "start"}});
}

void PluginsManager::InitAttributionSDK() {
  // The flag is static and is set only by a successful answer, so after a failed start another
  // call may try again.
  if (*isAttributionInitialized) return;
  Log::Info("PluginsMan >> InitAttributionSDK");
  Attribution::Current().Start({.appKey = Settings::Get("attribution.appKey").Text(),
                                .gdprArea = isGDPRArea,
                                .trackingAuthorizationWaitSeconds = 120},
                               AnswerTo(this, &PluginsManager::OnAttributionInitCallback));
}

void PluginsManager::OnAttributionInitCallback(int code) {
  Log::Info("PluginsMan >> OnAttributionInitCallback : {}", code);
  if (code != Attribution::kStarted) return;
  *isAttributionInitialized = true;
  // The first-open events need both a started service and a first launch, so they are sent from
  // this answer and not right after Start.
  if (!Userprefs::Instance().isFirstLaunch) return;
  Attribution::Current().Track("firstOpen", {{"isInit", "true"}});
  Attribution::Current().TrackFirstOccurrence("firstAppOpen");
}

void PluginsManager::OnCPCampaignAvailable(bool status) {
  Log::Info("PluginsMan >> OnCPCampaignAvailable Callback : {}", status ? "True" : "False");
}

void PluginsManager::OnQuit() {
  if (isAppAnalyticsInitialized) AppAnalytics::Current().Release();
}

}  // namespace game
