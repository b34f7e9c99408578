/*
 * Shows an app-open ad when the player comes back to the game, and keeps one loaded for the next
 * return. A change to the foreground puts up the spinner and calls ShowAppOpenAd half a second
 * later, which goes through the reasons not to show before it takes the screen. Closing, failure
 * and expiry each lead to a new load. Two countdowns, run every frame, hold the ad back after
 * other ads and after visits to outside pages.
 */
#include "game/core/saved/userprefs.h"
#include "game/services/ads/ad_reports.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/game_keys.h"
#include "game/services/answer.h"

namespace game {
namespace {

using ads::Action;
using ads::Kind;
using ads::Report;

// The age is tested with >=, so an ad loaded at 10:00 is dropped, not shown, from 14:00 on.
constexpr std::chrono::hours kShelfLife{4};

bool IsSwitchedOn() {
  if (!Userprefs::Instance().canShowAppOpenAd) Log::Info("OT >> canShowAppOpenAd false, returning now");
  return Userprefs::Instance().canShowAppOpenAd;
}

}  // namespace

void AdsManager::HandleAppActivityInBG() { outsideActivityLeft_ = 5; }

void AdsManager::CountDownAppOpenRules(float dt) {
  if (otherAdsDelay_ >= 0) otherAdsDelay_ -= dt;
  // The outside-page countdown stands still under an open ad, so a click on that ad still counts
  // after it has closed.
  if (*isAdOpen) return;
  if (outsideActivityLeft_ > 0) outsideActivityLeft_ -= dt;

  // In a paused game the delayed ShowAppOpenAd does not come, and the spinner would keep the player from resuming.
  if (Clock::TimeScale() == 0 && isAwaitingAppOpen_) {
    isAwaitingAppOpen_ = false;
    SetActiveIfSet(spinner, false);
  }
}

void AdsManager::OnAppStateChanged(providers::AdAppState state) {
  // The exchange runs first, so the new state is stored even when nothing else follows, and
  // CheckAppStateForAd stays correct.
  if (std::exchange(currentAppstate_, state) == state || *isAdOpen) return;
  Log::Info("OT >> App state : {}", state);
  if (!IsSwitchedOn() || !CheckAppStateForAd()) return;
  SetActiveIfSet(spinner, true);
  isAwaitingAppOpen_ = true;
  CallLater<&AdsManager::ShowAppOpenAd>(0.5f);
}

void AdsManager::ShowAppOpenAd() {
  isAwaitingAppOpen_ = false;
  SetActiveIfSet(spinner, false);
  if (!IsSwitchedOn()) return;
  // The countdown is used up here, before the later tests, so one outside visit excuses one return
  // and no more.
  if (std::exchange(outsideActivityLeft_, 0) > 0) return Log::Info("OT >> ShowAppOpenAd, back from an outside page");
  if (AreAdsRemoved() || !isInitComplete_) return;

  Log::Info("OT >> ShowAppOpenAd, isAdOpen : {}", *isAdOpen);
  Report("AppOpenAd:Show");
  if (!isAppOpenAdLoaded()) {
    Log::Info("OT >> AppOpenAd is not loaded");
    // Nothing is shown this time; the ad loaded now serves a later return.
    return LoadAppOpenAd(4);
  }
  if (Clock::UtcNow() - openAdLoadTime_ >= kShelfLife) {
    Log::Info("OT >> AppOpenAd has expired");
    appOpenAd_.reset();  // Or the load would find one held, and never replace it.
    // The next frame then hides the spinner and runs a continuation if one is kept.
    isAdClosed_ = true;
    isAppOpenAdRequested_ = false;
    Report("AppOpenAd:Expired");
    return CallLater(4, [this] { LoadAppOpenAd(0); });
  }
  if (!CheckAppStateForAd()) Log::Info("OT >> ShowAppOpenAd, App in background");
  if (IsAppOpenAdTooSoon()) return Report("AppOpenAd:TimeCapped");
  if (*isAdOpen) {
    Log::Info("OT >> ShowAppOpenAd, another ad is open");
    return Report("AppOpenAd:OtherAdOpen");
  }

  isAppOpenAdRequested_ = false;
  *isAdOpen = true;
  lastOpenAdShowTime_ = Clock::UtcNow();
  SetActiveIfSet(spinner, true);
  Report("AppOpenAd:Shown");
  appOpenAd_->Show();
}

// Two rules apply: 3 seconds since the last app-open ad was shown, and the countdown that starts
// at 3 when a full-screen ad closes. The second one blocks only while above 1, so it ends about 2
// seconds after the close.
bool AdsManager::IsAppOpenAdTooSoon() const {
  if (Clock::UtcNow() - lastOpenAdShowTime_ < std::chrono::duration<float>(kAppOpenSpacing)) {
    Log::Info("OT >> ShowAppOpenAd, Cant show AppOpenAd, 3 seconds delay");
    return true;
  }
  if (otherAdsDelay_ > 1) Log::Info("OT >> ShowAppOpenAd, another ad has just closed");
  return otherAdsDelay_ > 1;
}

bool AdsManager::NeedsAppOpenAd() const {
  if (!isAppOpenAdLoaded() && !isAppOpenAdRequested_) return true;
  Log::Info("OT >> AppOpenAd is already {}", isAppOpenAdRequested_ ? "requested" : "loaded");
  return false;
}

void AdsManager::LoadAppOpenAd(float delay) {
  Log::Info("OT >> LoadAppOpenAd");
  if (!IsSwitchedOn()) return;
  if (AreAdsRemoved()) return Log::Info("OT >> AppOpenAd Not Load, Remove Ads");
  if (NeedsAppOpenAd()) StartRoutine(LoadAppOpen(delay));
}

Routine AdsManager::LoadAppOpen(float delay) {
  co_await Seconds(delay);
  // The request flag is set only after the wait, so several loads can be waiting at once. With
  // delays of 4 and 0 seconds, the second asks first, and the first finds its request or its ad
  // here and stops.
  if (!NeedsAppOpenAd()) co_return;
  Report("AppOpenAd:Request", Action::Request, Kind::OfferWall, "appOpenAd_Load");
  appOpenAd_.reset();
  isAppOpenAdRequested_ = true;
  providers::Ads::Current().Load(providers::AdFormat::AppOpen, GameKeys::GetAppOpenAdKey(isTestAd),
                                 AnswerTo(this, &AdsManager::OnAppOpenLoaded));
}

void AdsManager::OnAppOpenLoaded(const HeldFullScreenAd& ad) {
  // Cleared for either outcome, or NeedsAppOpenAd would refuse every later load.
  isAppOpenAdRequested_ = false;
  if (!ad) {
    Report("AppOpenAd:NoInventory");
    // Offline, no retry is set; the next ShowAppOpenAd that finds no ad asks again.
    if (IsInternetConnectivity()) CallLater(30, [this] { LoadAppOpenAd(0); });
    return;
  }

  // The shelf life counts from here, not from the request.
  openAdLoadTime_ = Clock::UtcNow();
  appOpenAd_ = ad;
  Report("AppOpenAd:Loaded", Action::Loaded, Kind::OfferWall, "AppOpenAd_Loaded");
  Listen(*ad, "AppOpenAd");
  ad->FullScreenOpened.Add(this, [] { Report("AppOpenAd:Opening", Action::Show, Kind::OfferWall, "AppOpenAd"); });
  ad->FullScreenClosed.Add(this, [this] {
    OnFullScreenAdClosed();
    Report("AppOpenAd:Closed");
    LoadAppOpenAd(4);
  });
  ad->FailedToShow.Add(this, [this](const providers::Error& error) {
    Log::Info("OT >> AppOpenAd failed to show, code : {}, message : {}", error.code, error.message);
    ReleaseScreen();
    Report("AppOpenAd:FailedToShow");
    LoadAppOpenAd(4);
  });
}

}  // namespace game
