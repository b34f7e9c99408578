/*
 * Puts two attribution services behind journals, each class with a file name of its own, so their
 * entries do not mix.
 */
#pragma once

#include "providers/attribution.h"
#include "providers/local/journal.h"

namespace providers {

/// Writes attribution.jsonl. It does not start without an app key.
class LocalAttribution : public Attribution {
 public:
  // The completion gets kStarted, or 1 when the app key is empty; it comes later, on the main
  // thread.
  void Start(const Configuration& configuration, std::function<void(int)> completion) override;
  void Track(const std::string& event, const Properties& properties) override;
  void TrackFirstOccurrence(const std::string& event) override;
  void TrackAdImpression(const Impression& impression) override;

 private:
  Journal journal_{"attribution.jsonl"};
};

/// Writes ad_revenue.jsonl.
class LocalRevenueAttribution : public RevenueAttribution {
 public:
  void Start() override;
  void TrackAdRevenue(const std::string& adPlatform, const std::string& currency, float revenue) override;

 private:
  Journal journal_{"ad_revenue.jsonl"};
};

}  // namespace providers
