/*
 * Passes on what each ad has paid, by three routes. Record keeps the newest value in one slot and
 * copies the whole record into two queues. Send, called every frame, empties the slot at once but
 * takes only one queued record per interval. A record whose service has not started goes back into
 * its own queue, and that service is asked to start.
 */
#include "game/services/ads/ad_revenue.h"

#include "engine/device/settings.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/game_keys.h"
#include "game/services/plugins_manager.h"
#include "providers/analytics.h"
#include "providers/attribution.h"

namespace game {
namespace {

using providers::AdFormat;

/// The words by which a format goes, and what belongs to it.
struct KindOfAd {
  std::string_view capitals;
  std::string_view fragment;
  std::string_view word;
  int code;
  std::optional<AdFormat> format;
  OTAdsType unit;
};

// A kind without a format has no held ad and no unit, so its mediation platform and unit id come
// out empty.
constexpr KindOfAd kKinds[] = {
    {"BANNER", "bann", "banner", 8, AdFormat::Banner, OTAdsType::BannerAd},
    {"REWARDED", "rewarded", "rAd", 1, AdFormat::Rewarded, OTAdsType::RewardedVideoAd},
    {"INTER", "interstitial", "iAd", 3, AdFormat::Interstitial, OTAdsType::InterstitialAd},
    {"APPOPEN", "open", "AppOpenAd", 2, AdFormat::AppOpen, OTAdsType::AppOpenAd},
    {"native", "native", "nAd", 6, std::nullopt, OTAdsType::None},
};

// The first matching row wins, and case counts. "rewarded_interstitial" holds the fragments of two
// rows and gets code 1 from the earlier one, while "AppOpenAd" matches only by its word, because
// the fragment "open" is in small letters. An unknown kind gets code -1 and no format.
KindOfAd LookUp(const std::string& kind) {
  for (const KindOfAd& known : kKinds) {
    if (kind == known.capitals || kind.find(known.fragment) != std::string::npos || kind == known.word) return known;
  }
  return {.code = -1};
}

// Micros are millionths of a currency unit: 2,500,000 becomes 2.5.
float Amount(const providers::AdValue& value) { return static_cast<float>(value.micros) / 1'000'000; }

// The queue must not be empty. The record is returned by value, so a handler can push it back into
// the same queue without holding a reference to a removed element.
PaidEventArgs TakeOldest(std::deque<PaidEventArgs>& queue) {
  PaidEventArgs oldest = std::move(queue.front());
  queue.pop_front();
  return oldest;
}

}  // namespace

int AdRevenue::GetAdFormatCode(const std::string& kind) {
  Log::Info("OT >> GetAdFormatCode : {}", kind);
  return LookUp(kind).code;
}

std::string AdRevenue::GetMediationPlatform(const std::string& kind) const {
  const std::optional<AdFormat> format = LookUp(kind).format;
  const providers::Ad* held = format ? ads_.HeldAd(*format) : nullptr;
  return held ? held->AdapterClassName() : "";
}

std::string AdRevenue::GetAdUnitId(const std::string& kind) const {
  const KindOfAd known = LookUp(kind);
  return known.format ? GameKeys::GetAdKey(known.unit, ads_.isTestAd) : "";
}

void AdRevenue::Record(const PaidEventArgs& paid) {
  Log::Info("OT >> {} paid {} micros of {}", paid.adType, paid.adValue.micros, paid.adValue.currencyCode);
  latest_ = paid.adValue;
  paidEventsAnalyticsQueue_.push_back(paid);
  paidEventsAttributionQueue_.push_back(paid);
}

// The analytics queue goes first, and the attribution queue moves only when it is empty. With
// records A and B and both services running, analytics gets A after about 2 seconds and B after 4,
// then attribution gets A after 6 and B after 8.
void AdRevenue::Send(float dt) {
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): checked on the left
  if (latest_) SecondAttributionPaidEvent(*std::exchange(latest_, std::nullopt));
  if (paidEventDelay_ > 0) {
    paidEventDelay_ -= dt;
    return;
  }
  // The wait starts again even when both queues are empty, so a new record may wait up to a full
  // interval.
  paidEventDelay_ = kQueueInterval;
  if (!paidEventsAnalyticsQueue_.empty()) {
    HandleAdPaidEvent(TakeOldest(paidEventsAnalyticsQueue_));
  } else if (!paidEventsAttributionQueue_.empty()) {
    TrackAttributionAdImpression(TakeOldest(paidEventsAttributionQueue_));
  }
}

void AdRevenue::SecondAttributionPaidEvent(const providers::AdValue& value) {
  providers::RevenueAttribution::Current().TrackAdRevenue("Admob", value.currencyCode, Amount(value));
}

void AdRevenue::HandleAdPaidEvent(const PaidEventArgs& paid) {
  const Ref<PluginsManager> plugins = PluginsManager::Existing();
  if (!plugins || !plugins->isAppAnalyticsInitialized) {
    if (plugins) {
      Log::Info("OT >> App analytics has not started");
      plugins->InitAppAnalytics();
    }
    // The record joins the back of the queue, so others may overtake it before its next turn.
    return paidEventsAnalyticsQueue_.push_back(paid);
  }
  providers::AppAnalytics::Current().LogEvent("paid_ad_impression",
                                              {{"value", Amount(paid.adValue)},
                                               {"currency", paid.adValue.currencyCode},
                                               {"precision", paid.adValue.precision},
                                               {"adunitid", paid.adType.empty() ? "default" : paid.adType}});
}

void AdRevenue::TrackAttributionAdImpression(const PaidEventArgs& paid) {
  Log::Info("OT >> isAttributionInitialized : {}", *PluginsManager::isAttributionInitialized);
  // Only one record per interval comes here, so a service that is not ready is asked to start at
  // most that often.
  if (!*PluginsManager::isAttributionInitialized) {
    PluginsManager::Instance().InitAttributionSDK();
    return paidEventsAttributionQueue_.push_back(paid);
  }
  providers::Attribution::Current().TrackAdImpression({.adNetworkPlatform = GetMediationPlatform(paid.adType),
                                                       .mediationPlatform = "admob",
                                                       .adNetworkAppId = Settings::Get("ads.appId").Text(),
                                                       .adUnitId = GetAdUnitId(paid.adType),
                                                       .adType = GetAdFormatCode(paid.adType),
                                                       .ecpm = Amount(paid.adValue) * 1000,
                                                       .currency = "USD",
                                                       .rendered = true});
  Log::Info("OT >> Ad impression sent");
}

}  // namespace game
