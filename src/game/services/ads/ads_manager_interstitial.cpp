/*
 * Shows interstitials and loads the next one, while making sure the game can go on when none
 * appears. A request passes the pacing rules and then ShowiAd, which shows the held ad, offers a
 * cross-promotion in its place, or runs the continuation. Once an ad is shown, its close or
 * failure only sets flags, and the manager's next frame pays and goes on. Loads are guarded by one
 * request flag, which stays set from before the wait until the answer.
 */
#include "game/core/saved/userprefs.h"
#include "game/services/ads/ad_reports.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/ads_remote_data.h"
#include "game/services/ads/game_keys.h"
#include "game/services/answer.h"
#include "game/services/crosspromotion/ot_crosspromotions_manager.h"

namespace game {
namespace {

using ads::Action;
using ads::Kind;
using ads::Report;

void GoOn(const AdsManager::CustomAdClosedCallback& continuation) {
  if (continuation) continuation();
}

}  // namespace

void AdsManager::ShowInterstitialAd(RewardsType rewards, CustomAdClosedCallback adClosedCallback,
                                    const std::string& iAdPlacement) {
  ShowPacedInterstitial(true, rewards, std::move(adClosedCallback), iAdPlacement);
}

void AdsManager::ShowLoadingInterstitialAd(RewardsType rewards, CustomAdClosedCallback adClosedCallback,
                                           const std::string& iAdPlacement) {
  ShowPacedInterstitial(Userprefs::Instance().ShowLoadingAd, rewards, std::move(adClosedCallback), iAdPlacement);
}

void AdsManager::ShowPacedInterstitial(bool allowed, RewardsType rewards, CustomAdClosedCallback continuation,
                                       const std::string& placement) {
  if (!remotAdData_->CanShowIAds() || !allowed) {
    Log::Info("OT >> AdsManager >> Interstitial Ads Not Show, skip iAd");
    // A skipped ad must still carry the game on, so the continuation runs at once, within this
    // call.
    return GoOn(continuation);
  }
  Log::Info("OT >> AdsManager >> Showing iAd : {}", placement);
  ShowiAd(rewards, std::move(continuation), placement);
  remotAdData_->ResetAdTimer(AdType::iAd);
}

void AdsManager::ShowiAd(RewardsType rewards, CustomAdClosedCallback adClosedCallback,
                         const std::string& iAdPlacement) {
  CheckInit();
  if (!isInitComplete_) return GoOn(adClosedCallback);
  // Removing ads takes away only those that pay nothing: None goes straight on, while a request
  // with a reward passes this test.
  if (AreAdsRemoved() && rewards == RewardsType::None) {
    Log::Info("OT >> Interstitial Ads Not Show, Remove Ads");
    return GoOn(adClosedCallback);
  }
  if (!CheckAppStateForAd()) {
    Log::Info("OT >> Cant show iAd, App in background");
    KeepContinuation(std::move(adClosedCallback));
    // This must follow KeepContinuation, which clears the flag when it stores a continuation. The
    // next frame then runs it.
    isAdClosed_ = true;
    return;
  }

  Report("iAd:Show");
  if (!isInterstitialAdLoaded()) {
    *isAdOpen = false;
    Report("iAd:FailedToShow");
    ShowPromotionInstead(adClosedCallback);
    // The load is for a later request; this one has already gone to the promotion or straight on.
    return LoadInterstitialAd(3);
  }
  // Without a continuation no spinner is needed. RunContinuation takes it down after the ad.
  if (adClosedCallback) SetActiveIfSet(spinner, true);
  KeepContinuation(std::move(adClosedCallback));
  *isAdOpen = true;
  // Only stored here; it is paid when the ad closes.
  rewardType_ = rewards;
  Report("iAd:Shown");
  currentiAdPlacement_ = iAdPlacement;
  interstitialAd_->Show();
  isIAdRequested_ = false;
}

// With -1 there is no game to promote. Otherwise the first callback goes on only if nothing was
// displayed, and leaves it to the second one if something was.
void AdsManager::ShowPromotionInstead(const CustomAdClosedCallback& continuation) {
  const int game = Userprefs::Instance().currentGameCP;
  if (game == -1) return GoOn(continuation);
  const auto unlessDisplayed = [continuation](bool displayed) {
    if (!displayed) GoOn(continuation);
  };
  OTCrosspromotionsManager::Instance().ShowCrossPromotionAd(
      unlessDisplayed, [continuation] { GoOn(continuation); }, AnswerTo(this, &AdsManager::HandleAppActivityInBG),
      game);
}

void AdsManager::LoadInterstitialAd(float delay) {
  CheckInit();
  if (AreAdsRemoved()) return Log::Info("OT >> Interstitial Ad Not Load, Remove Ads");
  if (!isInitComplete_) return Log::Info("OT >> isInitComplete : False");
  if (isInterstitialAdLoaded()) return Log::Info("OT >> iAd is already loaded");
  // This test comes last, so a refused call leaves the flag clear. It is set before the wait, so a
  // second call during the wait starts no second load.
  if (std::exchange(isIAdRequested_, true)) return Log::Info("OT >> iAd is already requested");
  StartRoutine(LoadInterstitial(delay));
}

Routine AdsManager::LoadInterstitial(float delay) {
  co_await Seconds(delay);
  Log::Info("OT >> Loading iAd");
  interstitialAd_.reset();
  // This second comes on top of the delay: LoadInterstitialAd(3) sends its request after 4
  // seconds.
  co_await Seconds(1);
  Report("iAd:Request", Action::Request, Kind::Interstitial, "iAd_Load");
  providers::Ads::Current().Load(providers::AdFormat::Interstitial, GameKeys::GetiAdKey(isTestAd),
                                 AnswerTo(this, &AdsManager::OnInterstitialLoaded));
}

void AdsManager::OnInterstitialLoaded(const HeldFullScreenAd& ad) {
  isIAdRequested_ = false;
  // No retry is timed here. The next ShowiAd that finds no ad starts a new load.
  if (!ad) return Report("iAd:NoInventory");

  Report("iAd:Loaded", Action::Loaded, Kind::Interstitial, "iAd_Load");
  interstitialAd_ = ad;
  Listen(*ad, "iAd");
  ad->Clicked.Add(this, &AdsManager::HandleAppActivityInBG);
  ad->FullScreenOpened.Add(this, [this] {
    // The placement is emptied as it is reported, so it cannot be reported again for another ad.
    Report("iAd:AdOpening", Action::Show, Kind::Interstitial, std::exchange(currentiAdPlacement_, ""));
  });
  ad->FullScreenClosed.Add(this, [this] {
    // Both flags are handled in the same frame, the reward before the continuation.
    OnFullScreenAdClosed();
    callbackCalled_ = true;  // In place of a video, it pays however briefly it was seen.
    LoadInterstitialAd(3);
  });
  ad->FailedToShow.Add(this, &AdsManager::OnInterstitialFailedToShow);
}

void AdsManager::OnInterstitialFailedToShow(const providers::Error& error) {
  Log::Info("OT >> iAd failed to show : {}", error.message);
  Report("iAd:FailedToShow");
  isIAdRequested_ = false;
  // The continuation still runs, but callbackCalled_ is not set, so an ad that was not seen does
  // not pay.
  ReleaseScreen();
}

}  // namespace game
