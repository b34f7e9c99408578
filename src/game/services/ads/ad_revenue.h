#pragma once

#include <deque>

#include "game/core/prelude.h"
#include "providers/ads.h"

namespace game {

class AdsManager;

/// What one ad has earned. `adType` is "banner", "iAd", "rAd" or "AppOpenAd".
struct PaidEventArgs {
  std::string adType;
  providers::AdValue adValue;
};

/// Tells the app analytics service and the two attribution services what the ads have earned.
class AdRevenue {
 public:
  explicit AdRevenue(const AdsManager& ads) : ads_(ads) {}

  static int GetAdFormatCode(const std::string& kind);
  std::string GetMediationPlatform(const std::string& kind) const;
  std::string GetAdUnitId(const std::string& kind) const;

  void Record(const PaidEventArgs& paid);

  /// Sends the latest record to the second attribution service, and one queued record every two seconds.
  void Send(float dt);

 private:
  static constexpr float kQueueInterval = 2;

  static void SecondAttributionPaidEvent(const providers::AdValue& value);
  void HandleAdPaidEvent(const PaidEventArgs& paid);
  void TrackAttributionAdImpression(const PaidEventArgs& paid);

  const AdsManager& ads_;
  std::optional<providers::AdValue> latest_;
  std::deque<PaidEventArgs> paidEventsAnalyticsQueue_;
  std::deque<PaidEventArgs> paidEventsAttributionQueue_;
  float paidEventDelay_ = kQueueInterval;
};

}  // namespace game
