/*
 * Looks up the id of an ad unit in the settings, in the sample group or the real one depending on
 * isTest.
 */
#include "game/services/ads/game_keys.h"

#include "engine/device/settings.h"

namespace game {

std::string GameKeys::GetAdKey(OTAdsType adType, bool isTest) {
  const Node& units = Settings::Get(isTest ? "ads.sampleUnits" : "ads.units");
  switch (adType) {
    case OTAdsType::BannerAd:
      return units.At("banner").Text();
    case OTAdsType::InterstitialAd:
      return units.At("interstitial").Text();
    case OTAdsType::RewardedVideoAd:
      return units.At("rewarded").Text();
    case OTAdsType::AppOpenAd:
      return units.At("appOpen").Text();
    case OTAdsType::RewardedInterstitialAd:
    case OTAdsType::LoadingInterstitialAd:
    case OTAdsType::FallbackInterstitialAd:
      // These three are not looked up under a name of their own: a test run borrows the
      // interstitial sample.
      return isTest ? units.At("interstitial").Text() : "";
    default:
      return "unexpected_AdType";
  }
}

}  // namespace game
