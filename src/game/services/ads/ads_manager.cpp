/*
 * Starts the ad service, sets off the first loads and does the per-frame work that all full-screen
 * formats share. Ad callbacks mostly just set flags; OnFrame then pays the reward, adjusts the
 * game's clock and runs the kept continuation, in that order. Init can be called repeatedly, but
 * loading waits until the service has answered with at least one ready adapter.
 */
#include "game/services/ads/ads_manager.h"

#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "game/core/saved/userprefs.h"
#include "game/services/ads/ad_reports.h"
#include "game/services/ads/ads_remote_data.h"
#include "game/services/ads/mediation_consent.h"
#include "game/services/answer.h"
#include "game/services/plugins_manager.h"

namespace game {
namespace {

using providers::AdFormat;
using providers::Ads;

const Registered<AdsManager> registered;

bool AreAdsRemovedForGood() { return Userprefs::Instance().GetValue("RemoveAds", false); }

}  // namespace

void AdsManager::Describe(Schema<AdsManager>& schema) {
  using Self = AdsManager;
  schema.Fields<&Self::isTestAd, &Self::spinner, &Self::tryAgainPanel>();
  schema.Operations<&Self::OnClickRetryBtn_TryAgainPanel, &Self::OnClickCloseBtn_TryAgainPanel>();
}

void AdsManager::OnCreate() {
  wereAdsRemovedAtLaunch_ = AreAdsRemovedForGood();
  remotAdData_ = GetComponent<AdsRemoteData>();
  // ShowPacedInterstitial uses this component without a null check, so one is added if the object
  // lacks it.
  if (!remotAdData_) remotAdData_ = Object().AddComponent<AdsRemoteData>();
  GenericSingleton::OnCreate();
}

bool AdsManager::IsInternetConnectivity() { return Device::IsNetworkReachable(); }

// Either the saved "RemoveAds" value or the RemoveAdsReward flag is enough.
bool AdsManager::AreAdsRemoved() { return AreAdsRemovedForGood() || Userprefs::Instance().RemoveAdsReward; }

void AdsManager::CheckInit() {
  if (!isInitComplete_) Init();
}

void AdsManager::Init() {
  if (!IsInternetConnectivity()) return Log::Info("OT >> AdsManager:No Internet");
  // The order matters: while consent is awaited the sent flag stays clear, so a later CheckInit
  // can still start the service. Being offline leaves it clear too.
  if (PluginsManager::IsAwaitingConsent() || std::exchange(isInitCallSent_, true)) return;

  Ads::Configuration configuration{.pauseInBackground = true};
  ReadValue(configuration.testDeviceIds, Settings::Get("ads.testDevices"), {});
  ads::Report("Init");
  Ads::Current().Start(configuration, AnswerTo(this, &AdsManager::OnServiceStarted));
}

void AdsManager::OnServiceStarted(const std::vector<Ads::Adapter>& adapters) {
  if (isInitComplete_) return Log::Info("OT >> Ads are already initialized");
  // This is set even if no adapter is ready. Banners need only this flag, while full-screen ads
  // need isInitComplete_.
  if (!std::exchange(isInitilized_, true)) ads::Report("InitializedBeforeConsent");

  for (const Ads::Adapter& adapter : adapters) {
    if (adapter.ready) {
      // One ready adapter is enough: with one of three ready, setup is complete and the loop still
      // reports the other two.
      isInitComplete_ = true;
      MediationAdapterConsent(adapter.className);
    } else {
      Log::Info("OT >> Adapter {} is not ready: {}", adapter.className, adapter.description);
    }
    ads::Report(fmt::format("Adapters:{}:{}", adapter.className, adapter.ready ? "Ready" : "NotReady"));
  }
  if (!isInitComplete_) return;

  ads::Report("Initialized");
  Ads::Current().AppStateChanged.Add(this, &AdsManager::OnAppStateChanged);
  LoadAdsForFirstTime();
}

void AdsManager::LoadAdsForFirstTime() {
  if (isInitComplete_) StartRoutine(FirstLoads());
}

// The loads are spread out: the video is asked for after 1 second, the banner after 4, the
// interstitial after 8 and the app-open ad after 10.
Routine AdsManager::FirstLoads() {
  co_await Seconds(1);
  RequestAndLoadRewardedAd(0);
  co_await Seconds(3);
  RequestBannerAd();
  co_await Seconds(4);
  LoadInterstitialAd(0);
  co_await Seconds(2);
  LoadAppOpenAd(0);
}

void AdsManager::Listen(providers::Ad& ad, const std::string& kind) {
  // The kind is captured by value because the handler outlives this call. It must be a word that
  // AdRevenue can look up.
  ad.Paid.Add(this, [this, kind](const providers::AdValue& value) { revenue_.Record({kind, value}); });
  ad.ImpressionRecorded.Add(this, [kind] { Log::Info("OT >> {} recorded an impression", kind); });
}

const providers::Ad* AdsManager::HeldAd(AdFormat format) const {
  // The banner's pointer has a type of its own, so it cannot join the choice below. The result is
  // null when nothing is held.
  if (format == AdFormat::Banner) return bannerView_.get();
  return (format == AdFormat::Rewarded  ? rewardedAd_
          : format == AdFormat::AppOpen ? appOpenAd_
                                        : interstitialAd_)
      .get();
}

void AdsManager::OnFrame(float dt) {
  // Each flag is cleared before its work is done, so a flag set during that work is kept for the
  // next frame.
  if (std::exchange(callbackCalled_, false)) PayReward();
  FreezeTimeUnderAd();
  if (std::exchange(isAdClosed_, false)) RunContinuation();
  CountDownAppOpenRules(dt);
  revenue_.Send(dt);
}

void AdsManager::PayReward() {
  // Taking the reward out means it is paid once. An interstitial shown for no reward also gets
  // here on closing, with None, and raises nothing.
  const RewardsType reward = std::exchange(rewardType_, RewardsType::None);
  Log::Info("OT >> Reward : {}", reward);
  isRAdRequested_ = false;
  if (reward != RewardsType::None) rewardUser.Raise(reward);
}

void AdsManager::FreezeTimeUnderAd() {
  // The scale is written while an ad is open and once more after it closes. In other frames it is
  // left alone, so the game's own pause holds.
  if (*isAdOpen || isTimeScaleChanged_) Clock::SetTimeScale(*isAdOpen ? 0 : 1);
  isTimeScaleChanged_ = *isAdOpen;
}

void AdsManager::KeepContinuation(CustomAdClosedCallback continuation) {
  if (!continuation) return;
  // A close still pending from an earlier ad would otherwise run the new continuation before its
  // own ad had closed.
  isAdClosed_ = false;
  customAdClosedCallback_ = std::move(continuation);
}

void AdsManager::RunContinuation() {
  SetActiveIfSet(spinner, false);
  // The member is emptied before the call, so a continuation that shows another ad can store a new
  // one without losing it.
  if (const CustomAdClosedCallback continuation = std::exchange(customAdClosedCallback_, nullptr)) {
    Log::Info("OT >> Calling the ad closed callback");
    continuation();
  }
}

void AdsManager::OnFullScreenAdClosed() {
  // App-open ads are held back for a while after this. An ad that failed to show calls
  // ReleaseScreen directly and causes no such wait.
  otherAdsDelay_ = kAppOpenSpacing;
  ReleaseScreen();
}

void AdsManager::ReleaseScreen() {
  *isAdOpen = false;
  isAdClosed_ = true;
}

}  // namespace game
