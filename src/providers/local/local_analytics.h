#pragma once

#include "providers/analytics.h"
#include "providers/local/journal.h"

namespace providers {

/// Writes analytics.jsonl, and takes the remote settings from the settings file.
class LocalAnalytics : public Analytics {
 public:
  /// Laid over the remote settings of the settings file when it starts.
  static inline engine::PerRun<Properties> remoteOverrides;

  /// With each design event that it is handed, started or not.
  static inline engine::RunEvent<std::string> DesignEventSent;

  void Start() override;
  void SendDesignEvent(const std::string& path) override;
  void SendProgressionEvent(Progress progress, const std::vector<std::string>& levels) override;
  void SendAdEvent(AdAction action, AdKind kind, const std::string& network, const std::string& placement) override;
  bool AreRemoteSettingsReady() const override { return remote_.has_value(); }
  std::string RemoteSetting(const std::string& key, const std::string& fallback) const override;

 private:
  Journal journal_{"analytics.jsonl"};
  std::optional<Properties> remote_;
};

/// Writes app_analytics.jsonl.
class LocalAppAnalytics : public AppAnalytics {
 public:
  void CheckDependencies(std::function<void(std::optional<Error>)> completion) override;
  void Start(const Configuration& configuration) override;
  void LogEvent(const std::string& name, const Parameters& parameters) override;
  void Release() override { journal_.Close(); }

 private:
  Journal journal_{"app_analytics.jsonl"};
};

}  // namespace providers
