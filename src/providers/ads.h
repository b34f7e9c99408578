#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/lifetime/event.h"
#include "providers/provider.h"

namespace providers {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
enum class AdAppState { Background, Foreground };

/// What one showing of an ad has earned.
struct AdValue {
  std::int64_t micros = 0;
  std::string currencyCode;
  int precision = 0;
};

/// One ad. Letting go of it destroys it, but a full-screen one that is on show runs to its close.
class Ad {
 public:
  virtual ~Ad() = default;

  engine::Event<AdValue> Paid;
  engine::Event<> ImpressionRecorded;
  engine::Event<> Clicked;
  engine::Event<> FullScreenOpened;
  engine::Event<> FullScreenClosed;

  /// Of the mediation partner that filled it.
  virtual std::string AdapterClassName() const = 0;
};

/// An interstitial, a rewarded video or an app-open ad. It can be shown once.
class FullScreenAd : public Ad {
 public:
  engine::Event<> RewardEarned;
  engine::Event<Error> FailedToShow;

  virtual bool CanShow() const = 0;
  virtual void Show() = 0;
};

/// A banner across the bottom of the screen.
class BannerView : public Ad {
 public:
  engine::Event<> Loaded;
  engine::Event<Error> LoadFailed;

  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

/// The ad-mediation service.
class Ads : public Provider<Ads> {
 public:
  struct Configuration {
    bool pauseInBackground = false;
    std::vector<std::string> testDeviceIds;
    std::optional<bool> childDirected;
  };

  struct Adapter {
    std::string className;
    bool ready = false;
    std::string description;
  };

  /// Gets null if the load has failed.
  using LoadCompletion = std::function<void(std::shared_ptr<FullScreenAd> ad)>;

  engine::Event<AdAppState> AppStateChanged;

  virtual void Start(const Configuration& configuration, std::function<void(std::vector<Adapter>)> completion) = 0;
  virtual void SetPartnerConsent(const std::string& adapterClassName, const Properties& consent) = 0;
  virtual void Load(AdFormat format, const std::string& adUnitId, LoadCompletion completion) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId) = 0;
};

}  // namespace providers
