#pragma once

#include "game/core/generic_singleton.h"
#include "game/core/prelude.h"
#include "providers/provider.h"

namespace game {

class AdsManager;
class GAManager;

enum class PublisherStoreType { Playstore, HuaweiStore, AppleAppStore, AmazonStore };

/// The start-up chain: settles consent, and only then starts the outside services, one by one, and the game.
class PluginsManager : public GenericSingleton<PluginsManager> {
 public:
  static void Describe(Schema<PluginsManager>& schema);

  static inline PerRun<bool> isAttributionInitialized;

  /// The question is open, so no service may start.
  static bool IsAwaitingConsent();

  Ref<AdsManager> adsManager;
  Ref<GAManager> gaManager;
  bool isGDPRArea = false;
  bool isAppAnalyticsInitialized = false;

  void ConsentCallback(int consentStatus);
  void InitiliazePluginsAfterConsent();
  void InitAppAnalytics();
  void InitAttributionSDK();
  void OnAttributionInitCallback(int code);
  void OnCPCampaignAvailable(bool status);

 private:
  void OnEnable() override;
  void OnStart() override;

  Routine InitializePluginsRoutine();
  void OnAppAnalyticsChecked(const std::optional<providers::Error>& error);
  void OnQuit();

  bool hasConsentResult_ = false;
};

/// Marks the object for a social network's kit, of which the game asks nothing.
class FacebookManager : public Component {};

}  // namespace game
