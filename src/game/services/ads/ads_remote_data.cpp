/*
 * Keeps a timer and a counter for interstitials and rewarded videos, and answers whether enough
 * time has passed for the next interstitial. OnFrame advances both timers, ResetAdTimer sets one
 * back to zero, and GetTimeIntervalCheck compares the interstitial one with the delay in
 * Userprefs.
 */
#include "game/services/ads/ads_remote_data.h"

#include "game/core/saved/userprefs.h"

namespace game {
namespace {

const Registered<AdsRemoteData> registered;

}  // namespace

void AdsRemoteData::Describe(Schema<AdsRemoteData>& schema) {
  using Self = AdsRemoteData;
  schema.Fields<&Self::IAD_DELAY_KEY, &Self::IAD_COMPLETELVL_SHOW_PLACEMENT_KEY, &Self::IAD_FAILLVL_SHOW_PLACEMENT_KEY,
                &Self::APP_OPEN_FIRST_LAUNCH_KEY, &Self::APP_OPEN_AVOID_KEY, &Self::APP_OPEN_AD_KEY,
                &Self::IAD_REMOVE_BANNER_KEY, &Self::CP_CAN_SHOW, &Self::NOAD_OFFER_TIME, &Self::IAD_LOADING_AD,
                &Self::BANNER_AD_KEY, &Self::NOAD_POPUP_REPEAT, &Self::maxPlayerLives, &Self::noAdsFirstNumber,
                &Self::noAdsIntervalNumber>();
}

void AdsRemoteData::OnStart() { Log::Info("OT >> Calling Start Ads Remote"); }

void AdsRemoteData::OnFrame(float dt) {
  for (auto& [adType, tally] : tallies_) tally.timeSinceLastAd += dt;
}

// The limit itself counts as due: with IAdSkipTimer at 30, 29.9 seconds is refused and 30 is
// allowed.
bool AdsRemoteData::GetTimeIntervalCheck() const {
  const float seconds = GetTimeSinceLastAd(AdType::iAd);
  const bool isDue = seconds >= Userprefs::Instance().IAdSkipTimer;
  Log::Info("OT >> Time since last iAd : {:.1f}, can show : {}", seconds, isDue);
  return isDue;
}

bool AdsRemoteData::CanShowAppOpen() const { return Userprefs::Instance().ShowAppOpenFirstLaunch; }

float AdsRemoteData::GetTimeSinceLastAd(AdType adType) const {
  // A missing key would make at() throw, so an untracked type is answered with 0.
  return tallies_.contains(adType) ? tallies_.at(adType).timeSinceLastAd : 0;
}

void AdsRemoteData::ResetAdTimer(AdType adType) {
  Log::Info("OT >> ResetAdTimer : {}", adType);
  // The check keeps operator[] from adding an entry for another ad type, which OnFrame would then
  // start to time.
  if (tallies_.contains(adType)) tallies_[adType].timeSinceLastAd = 0;
}

void AdsRemoteData::IncreaseAdCounter(AdType adType) {
  if (tallies_.contains(adType)) ++tallies_[adType].counter;
}

void AdsRemoteData::ResetAdCounter(AdType adType) {
  if (tallies_.contains(adType)) tallies_[adType].counter = 0;
}

}  // namespace game
