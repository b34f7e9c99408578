#pragma once

#include "game/core/generic_singleton.h"
#include "game/core/prelude.h"
#include "game/services/ads/ad_revenue.h"
#include "game/services/ads/rewards_type.h"
#include "providers/ads.h"

namespace game {

class AdsRemoteData;

/// Stands between the game and the ad service: keeps the four formats loaded, shows them, and pays for videos.
class AdsManager : public GenericSingleton<AdsManager> {
 public:
  enum class AdType { iAd, rAd, rewardIAd };

  /// What carries the game on after an ad. It may be empty, and never runs twice.
  using CustomAdClosedCallback = std::function<void()>;

  static void Describe(Schema<AdsManager>& schema);

  /// A video has earned its reward. Every receiver hears every kind.
  static inline RunEvent<RewardsType> rewardUser;
  static inline RunEvent<> rewardNotAvailable;
  static inline RunEvent<> onBannerShow;
  static inline RunEvent<> onBannerHidden;
  static inline RunEvent<> onBannerNotLoaded;

  static inline PerRun<bool> canShowBanner{true};
  static inline PerRun<bool> isAdOpen;

  bool isTestAd = false;
  Ref<SceneObject> spinner;
  Ref<SceneObject> tryAgainPanel;

  /// Starts the service, once a run and only online.
  void Init();
  void CheckInit();
  void LoadAdsForFirstTime();
  static bool IsInternetConnectivity();
  bool CheckAppStateForAd() const { return currentAppstate_ == providers::AdAppState::Foreground; }

  /// A rewarded video, or else an interstitial that pays in its place. If neither comes, the continuation is dropped.
  void ShowRewardedAd(RewardsType rewards, const std::string& rewardPlacement, CustomAdClosedCallback adClosedCallback,
                      bool canWaitForLoading);
  void RequestAndLoadRewardedAd(float delay);
  bool isRewardedAdLoaded() const { return rewardedAd_ && rewardedAd_->CanShow(); }
  bool isAdLoaded(AdType adType, bool canFallback);
  void RewardedCallback() { callbackCalled_ = true; }
  void OnClickRetryBtn_TryAgainPanel();
  void OnClickCloseBtn_TryAgainPanel();

  /// A paced interstitial. The continuation runs when it has closed, or when it is skipped.
  void ShowInterstitialAd(RewardsType rewards, CustomAdClosedCallback adClosedCallback,
                          const std::string& iAdPlacement);
  void ShowLoadingInterstitialAd(RewardsType rewards, CustomAdClosedCallback adClosedCallback,
                                 const std::string& iAdPlacement);
  void ShowiAd(RewardsType rewards, CustomAdClosedCallback adClosedCallback, const std::string& iAdPlacement);
  void LoadInterstitialAd(float delay);
  bool isInterstitialAdLoaded() const { return interstitialAd_ && interstitialAd_->CanShow(); }

  void HideBanner();
  void UnHideBanner();
  void ShowBanner();
  void RequestBannerAd();
  void DestroyBannerAd();
  bool isBannerAdLoaded() const { return bannerView_ != nullptr; }

  void LoadAppOpenAd(float delay);
  void ShowAppOpenAd();
  bool isAppOpenAdLoaded() const { return appOpenAd_ && appOpenAd_->CanShow(); }
  void OnAppStateChanged(providers::AdAppState state);

  /// The player is off to an outside page: coming back from it brings no app-open ad.
  void HandleAppActivityInBG();

  /// The ad of that format that is held now, if there is one.
  const providers::Ad* HeldAd(providers::AdFormat format) const;

 private:
  using HeldFullScreenAd = std::shared_ptr<providers::FullScreenAd>;

  static constexpr float kAppOpenSpacing = 3;

  static bool AreAdsRemoved();

  void OnCreate() override;
  void OnFrame(float dt) override;

  void OnServiceStarted(const std::vector<providers::Ads::Adapter>& adapters);
  Routine FirstLoads();
  void Listen(providers::Ad& ad, const std::string& kind);
  void PayReward();
  void FreezeTimeUnderAd();
  void RunContinuation();
  void KeepContinuation(CustomAdClosedCallback continuation);
  void OnFullScreenAdClosed();
  void ReleaseScreen();

  void ShowVideo(RewardsType rewards, const std::string& placement, CustomAdClosedCallback continuation);
  Routine WaitForVideo(RewardsType rewards, std::string placement, CustomAdClosedCallback continuation);
  Routine LoadRewardedAfterSomeTime(float delay);
  Routine LoadVideo(float delay);
  void OnVideoLoaded(const HeldFullScreenAd& video);
  void OnVideoClosed();
  void OnVideoFailedToShow(const providers::Error& error);

  void ShowPacedInterstitial(bool allowed, RewardsType rewards, CustomAdClosedCallback continuation,
                             const std::string& placement);
  void ShowPromotionInstead(const CustomAdClosedCallback& continuation);
  Routine LoadInterstitial(float delay);
  void OnInterstitialLoaded(const HeldFullScreenAd& ad);
  void OnInterstitialFailedToShow(const providers::Error& error);

  bool MayHaveBanner() const;
  void OnBannerLoaded();
  void OnBannerLoadFailed(const providers::Error& error);

  bool NeedsAppOpenAd() const;
  Routine LoadAppOpen(float delay);
  void OnAppOpenLoaded(const HeldFullScreenAd& ad);
  bool IsAppOpenAdTooSoon() const;
  void CountDownAppOpenRules(float dt);

  Ref<AdsRemoteData> remotAdData_;
  AdRevenue revenue_{*this};
  bool wereAdsRemovedAtLaunch_ = false;

  bool isInitCallSent_ = false;
  bool isInitilized_ = false;    ///< The service has answered,
  bool isInitComplete_ = false;  ///< and at least one adapter is ready.
  providers::AdAppState currentAppstate_ = providers::AdAppState::Foreground;

  // What the next frame has to do about a full-screen ad.
  RewardsType rewardType_ = RewardsType::None;
  CustomAdClosedCallback customAdClosedCallback_;
  bool callbackCalled_ = false;
  bool isAdClosed_ = false;
  bool isTimeScaleChanged_ = false;

  HeldFullScreenAd rewardedAd_;
  bool isRAdRequested_ = false;
  std::string currentrAdPlacement_;
  RewardsType tryAgainRewardType_ = RewardsType::None;
  std::string tryAgainPlacement_;

  HeldFullScreenAd interstitialAd_;
  bool isIAdRequested_ = false;
  std::string currentiAdPlacement_;

  std::shared_ptr<providers::BannerView> bannerView_;  ///< From the request on.

  HeldFullScreenAd appOpenAd_;
  bool isAppOpenAdRequested_ = false;
  bool isAwaitingAppOpen_ = false;  ///< The spinner is up for it.
  UtcTime openAdLoadTime_;
  UtcTime lastOpenAdShowTime_;
  float otherAdsDelay_ = 0;        ///< Counts down after any full-screen ad.
  float outsideActivityLeft_ = 0;  ///< While above 0, a return to the game is expected.
};

}  // namespace game
