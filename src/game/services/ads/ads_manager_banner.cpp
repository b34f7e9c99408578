/*
 * Creates the banner, shows or hides it as the game asks, and tells listeners through events.
 * ShowBanner and RequestBannerAd call each other, but never in a circle: the first asks only when
 * there is no view, the second shows only when there is one. A failed load destroys the view and,
 * when online, tries again later.
 */
#include "game/core/saved/userprefs.h"
#include "game/services/ads/ad_reports.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/game_keys.h"

namespace game {

using ads::Report;

bool AdsManager::MayHaveBanner() const {
  if (Userprefs::Instance().canShowBannerAd) return isInitilized_ && !AreAdsRemoved();
  Log::Info("OT >> CanShowBanner false, returning now");
  return false;
}

void AdsManager::HideBanner() {
  *canShowBanner = false;
  if (bannerView_) bannerView_->Hide();
  Log::Info("OT >> HideBanner isBannerAdShown >> false");
  onBannerHidden.Raise();
}

void AdsManager::UnHideBanner() {
  *canShowBanner = true;
  ShowBanner();
}

void AdsManager::ShowBanner() {
  if (!MayHaveBanner()) return;
  if (!CheckAppStateForAd()) Log::Info("OT >> ShowBanner, App in background");
  if (!*canShowBanner) return HideBanner();
  if (!bannerView_) return RequestBannerAd();
  onBannerShow.Raise();
  Report("Banner:Shown");
  bannerView_->Show();
}

void AdsManager::RequestBannerAd() {
  // This may only start the service; until it has answered, the next test ends the request.
  CheckInit();
  if (!MayHaveBanner()) return;
  if (bannerView_) {
    Log::Info("OT >> Banner is already loaded, returning now");
    return ShowBanner();
  }

  Report("Banner:Request");
  DestroyBannerAd();
  // The view is held from here on, before anything has loaded, so a second request during loading
  // creates no second banner.
  bannerView_ = providers::Ads::Current().CreateBanner(GameKeys::GetBannerAdKey(isTestAd));
  Listen(*bannerView_, "banner");
  bannerView_->Loaded.Add(this, &AdsManager::OnBannerLoaded);
  bannerView_->LoadFailed.Add(this, &AdsManager::OnBannerLoadFailed);
  bannerView_->Paid.Add(this, [](const providers::AdValue&) { onBannerShow.Raise(); });
  bannerView_->Clicked.Add(this, &AdsManager::HandleAppActivityInBG);
  bannerView_->FullScreenOpened.Add(this, [] {
    Report("Banner:Opening");
    onBannerShow.Raise();
  });
  bannerView_->FullScreenClosed.Add(this, [] { onBannerHidden.Raise(); });
  // Loading starts last, when the handlers are in place to hear its outcome.
  bannerView_->Load();
}

void AdsManager::DestroyBannerAd() {
  bannerView_.reset();
  onBannerHidden.Raise();
}

void AdsManager::OnBannerLoaded() {
  // The flag may have been set while the banner was loading.
  if (Userprefs::Instance().RemoveAdsReward) return HideBanner();
  Report("Banner:Loaded");
  Log::Info("OT >> Banner loaded from {}", bannerView_->AdapterClassName());
  ShowBanner();
}

void AdsManager::OnBannerLoadFailed(const providers::Error&) {
  Report("Banner:FailedToLoad");
  // A failed view left in place would make RequestBannerAd show it instead of asking for a new
  // one.
  DestroyBannerAd();
  if (!IsInternetConnectivity()) return;
  CancelCall<&AdsManager::RequestBannerAd>();  // Each loading screen asks anew, and the retries would pile up.
  CallLater<&AdsManager::RequestBannerAd>(30);
}

}  // namespace game
