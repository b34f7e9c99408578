#pragma once

#include "providers/ads.h"
#include "providers/local/journal.h"

namespace providers {

/// Shows plainly labelled placeholders, and notes in ads.jsonl what the partners are told. Nothing loads offline.
class LocalAds : public Ads {
 public:
  /// What loads. A Broken full-screen ad loads, and then fails to show.
  enum class Stock { All, Rewarded, Interstitial, None, Broken };

  static inline engine::PerRun<Stock> stock;

  void Start(const Configuration& configuration, std::function<void(std::vector<Adapter>)> completion) override;
  void SetPartnerConsent(const std::string& adapterClassName, const Properties& consent) override;
  void Load(AdFormat format, const std::string& adUnitId, LoadCompletion completion) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId) override;

 private:
  Journal journal_{"ads.jsonl"};
};

}  // namespace providers
