/*
 * Loads a rewarded video ahead of need, plays it on request, and falls back to an interstitial or
 * a short wait when none is ready. One video at a time is held in rewardedAd_; its events, hooked
 * up on load, carry control from showing to closing and on to the next load. isRAdRequested_ keeps
 * requests from overlapping, while isAdOpen, rewardType_ and currentrAdPlacement_ describe the ad
 * being shown.
 */
#include "game/services/ads/ad_reports.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/game_keys.h"
#include "game/services/answer.h"
#include "game/ui/toast.h"

namespace game {

using ads::Action;
using ads::Kind;
using ads::Report;

// Tries three ways in turn: the held video, a loaded interstitial, then a wait of four seconds if
// the device is online and the caller allows it. Without a held video a reload is scheduled as
// well, whichever of the other ways was taken.
void AdsManager::ShowRewardedAd(RewardsType rewards, const std::string& rewardPlacement,
                                CustomAdClosedCallback adClosedCallback, bool canWaitForLoading) {
  Report("rAd:Placement:" + rewardPlacement);
  CheckInit();
  SetActiveIfSet(tryAgainPanel, false);
  SetActiveIfSet(spinner, true);
  tryAgainRewardType_ = RewardsType::None;
  tryAgainPlacement_.clear();

  Report("rAd:Show");
  if (isRewardedAdLoaded()) return ShowVideo(rewards, rewardPlacement, std::move(adClosedCallback));

  Report("rAd:FailedToShow");
  if (isInterstitialAdLoaded()) {
    ShowiAd(rewards, std::move(adClosedCallback), rewardPlacement);
    SetActiveIfSet(spinner, *isAdOpen);
  } else {
    SetActiveIfSet(spinner, false);
    const bool isOnline = IsInternetConnectivity();
    if (isOnline && canWaitForLoading) StartRoutine(WaitForVideo(rewards, rewardPlacement, adClosedCallback));
    Toast::current().Show(isOnline ? "Video not available" : "No Internet");
  }
  StartRoutine(LoadRewardedAfterSomeTime(0));
}

void AdsManager::ShowVideo(RewardsType rewards, const std::string& placement, CustomAdClosedCallback continuation) {
  // Checked before ShowVideo changes anything, so the continuation slot and isAdOpen stay as they
  // were on a refusal.
  if (!CheckAppStateForAd()) return Log::Info("OT >> Cant show rAd, App in background");
  KeepContinuation(std::move(continuation));
  *isAdOpen = true;
  Report("rAd:Shown");
  rewardType_ = rewards;
  currentrAdPlacement_ = placement;
  rewardedAd_->Show();
}

// The continuation waits here, and not in the slot, where the close of some other ad would run it.
Routine AdsManager::WaitForVideo(RewardsType rewards, std::string placement, CustomAdClosedCallback continuation) {
  // The parameters are values, since the routine outlives the call that starts it and references
  // could dangle by the time it resumes.
  SetActiveIfSet(spinner, true);
  co_await RealSeconds(4);
  // Another ad may have opened during the wait, and a second one must not start over it.
  if (isRewardedAdLoaded() && !*isAdOpen) {
    ShowRewardedAd(rewards, placement, std::move(continuation), true);
  } else {
    SetActiveIfSet(spinner, false);
    rewardNotAvailable.Raise();
  }
}

bool AdsManager::isAdLoaded(AdType adType, bool canFallback) {
  if (wereAdsRemovedAtLaunch_) return true;
  if (adType != AdType::rAd) return adType == AdType::iAd && isInterstitialAdLoaded();
  if (isRewardedAdLoaded()) return true;
  StartRoutine(LoadRewardedAfterSomeTime(0));
  return canFallback && isInterstitialAdLoaded();
}

// Spaces out the two loads: a delay of 2 requests the video after 3 seconds and the interstitial
// after 7.
Routine AdsManager::LoadRewardedAfterSomeTime(float delay) {
  co_await RealSeconds(delay + 1);
  RequestAndLoadRewardedAd(0);
  co_await RealSeconds(4);
  LoadInterstitialAd(0);
}

void AdsManager::RequestAndLoadRewardedAd(float delay) {
  CheckInit();
  if (!isInitComplete_) return Log::Info("OT >> isInitComplete : False");
  if (isRAdRequested_) return Log::Info("OT >> rAd is already requested");
  if (isRewardedAdLoaded()) return Log::Info("OT >> rAd is already loaded");
  Report("rAd:Request", Action::Request, Kind::RewardedVideo, "rAd_Load");
  // Set before the routine starts, so a second request during the delay is already turned away.
  isRAdRequested_ = true;
  StartRoutine(LoadVideo(delay));
}

Routine AdsManager::LoadVideo(float delay) {
  co_await Seconds(delay);
  rewardedAd_.reset();
  providers::Ads::Current().Load(providers::AdFormat::Rewarded, GameKeys::GetRewardedAdKey(isTestAd),
                                 AnswerTo(this, &AdsManager::OnVideoLoaded));
}

void AdsManager::OnVideoLoaded(const HeldFullScreenAd& video) {
  // Cleared first, or the retry below would be refused as already requested.
  isRAdRequested_ = false;
  if (!video) {
    Report("rAd:LoadFailed");
    // Offline the retries stop here; a later call for a rewarded ad schedules a new load.
    if (!IsInternetConnectivity()) return;
    LoadInterstitialAd(4);
    return RequestAndLoadRewardedAd(10);
  }

  rewardedAd_ = video;
  Listen(*video, "rAd");
  video->Paid.Add(this, [this](const providers::AdValue&) {
    Report("rAd:UserRewarded", Action::RewardReceived, Kind::RewardedVideo, currentrAdPlacement_);
    SetActiveIfSet(spinner, false);
  });
  video->RewardEarned.Add(this, &AdsManager::RewardedCallback);
  video->Clicked.Add(this, &AdsManager::HandleAppActivityInBG);
  video->FullScreenOpened.Add(this, [] { Report("rAd:Opening"); });
  video->FullScreenClosed.Add(this, &AdsManager::OnVideoClosed);
  video->FailedToShow.Add(this, &AdsManager::OnVideoFailedToShow);
  Report("rAd:Loaded", Action::Loaded, Kind::RewardedVideo, "rAd_Load");
}

void AdsManager::OnVideoClosed() {
  Report("rAd:Closed", Action::Show, Kind::RewardedVideo, std::exchange(currentrAdPlacement_, ""));
  OnFullScreenAdClosed();
  isRAdRequested_ = false;
  StartRoutine(LoadRewardedAfterSomeTime(2));
}

void AdsManager::OnVideoFailedToShow(const providers::Error&) {
  Report("rAd:ShowFailed");
  *isAdOpen = isRAdRequested_ = false;
  const CustomAdClosedCallback continuation = std::exchange(customAdClosedCallback_, nullptr);
  ShowiAd(rewardType_, isInterstitialAdLoaded() ? continuation : nullptr, currentrAdPlacement_);
  SetActiveIfSet(spinner, false);
}

void AdsManager::OnClickRetryBtn_TryAgainPanel() {
  // The copy is needed: ShowRewardedAd takes the placement by reference and clears
  // tryAgainPlacement_ before it passes the text on to show the ad.
  ShowRewardedAd(tryAgainRewardType_, std::string(tryAgainPlacement_), nullptr, true);
}

void AdsManager::OnClickCloseBtn_TryAgainPanel() {
  SetActiveIfSet(tryAgainPanel, false);
  SetActiveIfSet(spinner, false);
}

}  // namespace game
