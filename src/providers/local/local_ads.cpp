/*
 * Plays the part of an ad service with placeholders, so that the game's ad flow can run without a
 * real one. The stock setting decides which formats load, and what loads puts a card or a banner
 * on screen. Results are posted to the main thread rather than raised inside the call, so callers
 * can finish their own work before they hear back. Full-screen ads keep themselves alive until
 * they are done, while a banner lives only as long as its owner holds it.
 */
#include "providers/local/local_ads.h"

#include <nlohmann/json.hpp>

#include "engine/base/main_thread.h"
#include "engine/device/app_state.h"
#include "engine/device/device.h"
#include "providers/local/ad_card.h"

namespace providers {
namespace {

using namespace engine;
using Stock = LocalAds::Stock;

constexpr const char* kAdapter = "pipkin.PlaceholderAdapter";
// In micros, millionths of the currency unit, so each paid showing earns 0.0025 dollars.
const AdValue kEarning{.micros = 2500, .currencyCode = "USD", .precision = 1};

// A stock of one format refuses the rest: with Rewarded, a banner request fails. Broken passes the
// last test for every format, because such an ad must load before it can fail to show.
bool CanFill(AdFormat format, const std::string& adUnitId) {
  if (adUnitId.empty() || !Device::IsNetworkReachable()) return false;
  if (*LocalAds::stock == Stock::Rewarded) return format == AdFormat::Rewarded;
  if (*LocalAds::stock == Stock::Interstitial) return format == AdFormat::Interstitial;
  return *LocalAds::stock != Stock::None;
}

Ref<SceneObject> PutOnScreen(AdFormat format) {
  // The enumerator's name is part of the path, so Banner loads Ads/Banner. Renaming one means
  // renaming its content too.
  const Ref<SceneObject> placeholder = Instantiate("Ads/" + EnumName(format));
  placeholder->KeepAcrossLoads();
  return placeholder;
}

class PlaceholderAd : public FullScreenAd, public std::enable_shared_from_this<PlaceholderAd> {
 public:
  PlaceholderAd(AdFormat format, bool isBroken) : format_(format), isBroken_(isBroken) {}

  std::string AdapterClassName() const override { return kAdapter; }
  bool CanShow() const override { return !isUsed_; }

  void Show() override {
    // The first call uses the ad up, even a broken one, so a second call can only report a
    // failure.
    if (std::exchange(isUsed_, true) || isBroken_) return Later(FailedToShow, Error{3, "the ad cannot be shown"});

    const bool isVideo = format_ == AdFormat::Rewarded;
    Later(FullScreenOpened);
    Later(ImpressionRecorded);
    // A video pays when its countdown ends, together with the reward. Closing the card earlier
    // brings neither, while the other formats pay on opening.
    if (!isVideo) Later(Paid, kEarning);

    AdCard& card = *PutOnScreen(format_)->GetComponent<AdCard>();
    // The card's handlers hold the ad, so it lasts until the card goes even if the caller has let
    // go of it.
    const auto self = shared_from_this();
    card.Clicked.Add([self] { self->Later(self->Clicked); });
    card.Closed.Add([self] { self->Later(self->FullScreenClosed); });
    if (!isVideo) return;
    card.Finished.Add([self] {
      self->Later(self->Paid, kEarning);
      self->Later(self->RewardEarned);
    });
  }

 private:
  template <class... Args>
  void Later(Event<Args...>& event, const Args&... args) {
    // Holding the ad also keeps the event valid, which is captured by reference as a member of it.
    MainThread::Post([self = shared_from_this(), &event, args...] { event.Raise(args...); });
  }

  AdFormat format_;
  bool isBroken_;
  bool isUsed_ = false;
};

class PlaceholderBanner : public BannerView, public std::enable_shared_from_this<PlaceholderBanner> {
 public:
  explicit PlaceholderBanner(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
  // The qualified name makes plain that no override in a derived class can run from a destructor.
  ~PlaceholderBanner() override { PlaceholderBanner::Hide(); }

  std::string AdapterClassName() const override { return kAdapter; }

  void Load() override { Later(&PlaceholderBanner::FinishLoad); }

  void Show() override {
    if (!isLoaded_ || shown_) return;
    shown_ = PutOnScreen(AdFormat::Banner);
    Later(&PlaceholderBanner::CountImpression);
  }

  void Hide() override {
    if (shown_) std::exchange(shown_, nullptr)->Destroy();
  }

 private:
  void Later(void (PlaceholderBanner::*step)()) {
    // A weak hold lets the owner cancel whatever is still waiting by dropping the banner.
    MainThread::Post([banner = weak_from_this(), step] {
      if (const auto alive = banner.lock()) (*alive.*step)();
    });
  }

  void FinishLoad() {
    isLoaded_ = CanFill(AdFormat::Banner, adUnitId_);
    isLoaded_ ? Loaded.Raise() : LoadFailed.Raise({2, "there is no ad to show"});
  }

  void CountImpression() {
    // A banner hidden before this step runs counts nothing and keeps its one payment for a later
    // showing. After that, showing it again earns no more.
    if (!shown_ || std::exchange(hasPaid_, true)) return;
    ImpressionRecorded.Raise();
    Paid.Raise(kEarning);
  }

  std::string adUnitId_;
  Ref<SceneObject> shown_;
  bool isLoaded_ = false;
  bool hasPaid_ = false;
};

}  // namespace

void LocalAds::Start(const Configuration&, std::function<void(std::vector<Adapter>)> completion) {
  journal_.Open();
  journal_.Write("start", {});
  AppState::BackgroundChanged.Add([this](bool inBackground) {
    const AdAppState state = inBackground ? AdAppState::Background : AdAppState::Foreground;
    MainThread::Post([this, state] { AppStateChanged.Raise(state); });
  });
  MainThread::Post([completion] { completion({{kAdapter, true, "Placeholders"}}); });
}

void LocalAds::SetPartnerConsent(const std::string& adapterClassName, const Properties& consent) {
  journal_.Write("consent", {{"adapter", adapterClassName}, {"values", consent}});
}

void LocalAds::Load(AdFormat format, const std::string& adUnitId, LoadCompletion completion) {
  // Stock and network are checked now, at the request. A refusal takes the same posted route as a
  // success, with null for the ad.
  const auto ad =
      CanFill(format, adUnitId) ? std::make_shared<PlaceholderAd>(format, *stock == Stock::Broken) : nullptr;
  MainThread::Post([completion, ad] { completion(ad); });
}

std::shared_ptr<BannerView> LocalAds::CreateBanner(const std::string& adUnitId) {
  return std::make_shared<PlaceholderBanner>(adUnitId);
}

}  // namespace providers
