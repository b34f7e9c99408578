#pragma once

#include <variant>
#include <vector>

#include "engine/base/lifetime/event.h"
#include "providers/provider.h"

namespace providers {

/// The service that hears how the game is played, and holds its remote settings.
class Analytics : public Provider<Analytics> {
 public:
  enum class Progress { Undefined, Start, Complete, Fail };
  enum class AdAction { Request, Loaded, Show, RewardReceived };
  enum class AdKind { Interstitial, RewardedVideo, OfferWall };

  engine::Event<> RemoteSettingsUpdated;

  virtual void Start() = 0;

  virtual void SendDesignEvent(const std::string& path) = 0;
  virtual void SendProgressionEvent(Progress progress, const std::vector<std::string>& levels) = 0;
  virtual void SendAdEvent(AdAction action, AdKind kind, const std::string& network, const std::string& placement) = 0;

  virtual bool AreRemoteSettingsReady() const = 0;
  virtual std::string RemoteSetting(const std::string& key, const std::string& fallback) const = 0;
};

/// The app analytics and crash service.
class AppAnalytics : public Provider<AppAnalytics> {
 public:
  struct Configuration {
    bool analyticsStorage = false;
    bool adStorage = false;
    bool adUserData = false;
    bool adPersonalization = false;
    bool collect = false;
    bool uncaughtExceptionsAreFatal = true;
    bool debugLog = false;
  };

  using Parameters = std::vector<std::pair<std::string, std::variant<int, float, std::string>>>;

  /// The error names the status of dependencies that are not available.
  virtual void CheckDependencies(std::function<void(std::optional<Error> error)> completion) = 0;

  virtual void Start(const Configuration& configuration) = 0;
  virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
  virtual void Release() = 0;
};

}  // namespace providers
