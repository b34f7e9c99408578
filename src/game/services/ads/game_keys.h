/*
 * Lists the kinds of ad unit and gives each kind but None a getter, all of which go through
 * GetAdKey with a fixed type.
 */
#pragma once

#include "game/core/prelude.h"

namespace game {

enum class OTAdsType {
  None,
  BannerAd,
  InterstitialAd,
  RewardedInterstitialAd,
  RewardedVideoAd,
  AppOpenAd,
  LoadingInterstitialAd,
  FallbackInterstitialAd,
};

/// The ad unit ids from the settings: the game's own, or with `isTest` the sample units.
class GameKeys {
 public:
  // None yields the text "unexpected_AdType" and not an empty string, so a caller cannot detect it
  // by testing for empty.
  static std::string GetAdKey(OTAdsType adType, bool isTest);

  static std::string GetBannerAdKey(bool isTest) { return GetAdKey(OTAdsType::BannerAd, isTest); }
  static std::string GetiAdKey(bool isTest) { return GetAdKey(OTAdsType::InterstitialAd, isTest); }
  static std::string GetRewardInterstialAdKey(bool isTest) {
    return GetAdKey(OTAdsType::RewardedInterstitialAd, isTest);
  }
  static std::string GetRewardedAdKey(bool isTest) { return GetAdKey(OTAdsType::RewardedVideoAd, isTest); }
  static std::string GetAppOpenAdKey(bool isTest) { return GetAdKey(OTAdsType::AppOpenAd, isTest); }
  static std::string GetLoadingIAdKey(bool isTest) { return GetAdKey(OTAdsType::LoadingInterstitialAd, isTest); }
  static std::string GetFallbackIAdKey(bool isTest) { return GetAdKey(OTAdsType::FallbackInterstitialAd, isTest); }
};

}  // namespace game
