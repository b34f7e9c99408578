#pragma once

#include "game/core/prelude.h"
#include "game/services/ads/ads_manager.h"

namespace game {

/// Names the remote settings of the ad rules, and counts the seconds of play since the last ad.
class AdsRemoteData : public Component {
 public:
  using AdType = AdsManager::AdType;

  static void Describe(Schema<AdsRemoteData>& schema);

  std::string IAD_DELAY_KEY = "iAdDelay";
  std::string IAD_COMPLETELVL_SHOW_PLACEMENT_KEY = "skpIAdNLvlC";
  std::string IAD_FAILLVL_SHOW_PLACEMENT_KEY = "skpIAdNLvlF";
  std::string APP_OPEN_FIRST_LAUNCH_KEY = "frstLnchAOA";
  std::string APP_OPEN_AVOID_KEY = "avoidAOA";
  std::string APP_OPEN_AD_KEY = "canShwAOA";
  std::string IAD_REMOVE_BANNER_KEY = "rmvIAdBnrN";
  std::string CP_CAN_SHOW = "cpGame";
  std::string NOAD_OFFER_TIME = "noAdOfferTime";
  std::string IAD_LOADING_AD = "shwLoadingAd";
  std::string BANNER_AD_KEY = "canShwBnr";
  std::string NOAD_POPUP_REPEAT = "noAdInterval";
  std::string maxPlayerLives = "maxLives";

  // Numbers of the no-ads offers that content may set; no ad rule reads them.
  int noAdsFirstNumber = 5;
  int noAdsIntervalNumber = 5;

  bool CanShowIAds() const { return GetTimeIntervalCheck(); }
  bool GetTimeIntervalCheck() const;
  bool CanShowAppOpen() const;

  /// Only interstitials and rewarded videos have a timer and a counter.
  float GetTimeSinceLastAd(AdType adType) const;
  void ResetAdTimer(AdType adType);
  void IncreaseAdCounter(AdType adType);
  void ResetAdCounter(AdType adType);
  void ResetLevelCount() { levelCounter_ = 0; }

 private:
  struct Tally {
    float timeSinceLastAd = 0;
    int counter = 0;
  };

  void OnStart() override;
  void OnFrame(float dt) override;

  std::map<AdType, Tally> tallies_{{AdType::iAd, {}}, {AdType::rAd, {}}};
  int levelCounter_ = 0;
};

}  // namespace game
