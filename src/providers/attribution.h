/*
 * Sets out what the game can tell two attribution services, as abstract interfaces that leave the
 * sending to whatever implements them.
 */
#pragma once

#include "providers/provider.h"

namespace providers {

/// The first attribution service: installs and ad impressions.
class Attribution : public Provider<Attribution> {
 public:
  // Meant for comparison with the code that Start hands to its completion.
  static constexpr int kStarted = 0;

  struct Configuration {
    std::string appKey;
    bool gdprArea = false;
    int trackingAuthorizationWaitSeconds = 0;
  };

  struct Impression {
    std::string adNetworkPlatform;
    std::string mediationPlatform;
    std::string adNetworkAppId;
    std::string adUnitId;
    // Starts at -1 rather than 0, so that an unset type can be told from a type numbered 0.
    int adType = -1;
    // By convention eCPM is earnings per thousand showings, so one showing worth 0.0025 makes 2.5.
    float ecpm = 0;
    std::string currency;
    bool rendered = false;
  };

  virtual void Start(const Configuration& configuration, std::function<void(int code)> completion) = 0;
  virtual void Track(const std::string& event, const Properties& properties) = 0;
  virtual void TrackFirstOccurrence(const std::string& event) = 0;
  virtual void TrackAdImpression(const Impression& impression) = 0;
};

/// The second attribution service, which hears only of ad revenue.
class RevenueAttribution : public Provider<RevenueAttribution> {
 public:
  virtual void Start() = 0;
  virtual void TrackAdRevenue(const std::string& adPlatform, const std::string& currency, float revenue) = 0;
};

}  // namespace providers
