/*
 * Writes attribution events and ad revenue to two journals, an entry for each tracking call. Each
 * journal is opened in its own class's Start. Only the first class reports how starting went,
 * through a completion that is posted to the main thread.
 */
#include "providers/local/local_attribution.h"

#include <nlohmann/json.hpp>

#include "engine/base/main_thread.h"

namespace providers {

void LocalAttribution::Start(const Configuration& configuration, std::function<void(int)> completion) {
  constexpr int kNoAppKey = 1;
  // An empty key gives 1, and then the journal is not opened; any other key gives kStarted, with
  // no further check.
  const int code = configuration.appKey.empty() ? kNoAppKey : kStarted;
  if (code == kStarted) journal_.Open();
  journal_.Write("start", {{"gdprArea", configuration.gdprArea}});
  // The code and the completion are copied into the task, as this call has returned by the time it
  // runs.
  engine::MainThread::Post([completion, code] { completion(code); });
}

void LocalAttribution::Track(const std::string& event, const Properties& properties) {
  journal_.Write("event", {{"name", event}, {"properties", properties}});
}

void LocalAttribution::TrackFirstOccurrence(const std::string& event) {
  journal_.Write("firstOccurrence", {{"name", event}});
}

void LocalAttribution::TrackAdImpression(const Impression& impression) {
  journal_.Write("impression", {{"adNetworkPlatform", impression.adNetworkPlatform},
                                {"mediationPlatform", impression.mediationPlatform},
                                {"adNetworkAppId", impression.adNetworkAppId},
                                {"adUnitId", impression.adUnitId},
                                {"adType", impression.adType},
                                {"ecpm", impression.ecpm},
                                {"currency", impression.currency},
                                {"rendered", impression.rendered}});
}

void LocalRevenueAttribution::Start() {
  journal_.Open();
  journal_.Write("start", {});
}

void LocalRevenueAttribution::TrackAdRevenue(const std::string& adPlatform, const std::string& currency,
                                             float revenue) {
  journal_.Write("revenue", {{"adPlatform", adPlatform}, {"currency", currency}, {"revenue", revenue}});
}

}  // namespace providers
