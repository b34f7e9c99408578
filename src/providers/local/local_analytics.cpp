/*
 * Writes analytics calls to journals, each entry carrying the call's values as JSON. Remote
 * settings arrive in two steps: starting posts a task to the main thread, and that task fills the
 * store and then raises the update event. Until it has run, readers get their own fallbacks.
 */
#include "providers/local/local_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/base/main_thread.h"
#include "engine/device/settings.h"

namespace providers {

using namespace engine;

void LocalAnalytics::Start() {
  journal_.Open();
  journal_.Write("start", {});
  MainThread::Post([this] {
    remote_ = *remoteOverrides;
    // emplace leaves a key that is already there, so an override beats the settings file: with x=1
    // laid over and x=2 in the file, x stays 1.
    for (const Node::Entry& entry : Settings::Get("remote").Entries()) remote_->emplace(entry.key, entry.value.Text());
    RemoteSettingsUpdated.Raise();
  });
}

void LocalAnalytics::SendDesignEvent(const std::string& path) {
  journal_.Write("design", {{"path", path}});
  DesignEventSent.Raise(path);
}

void LocalAnalytics::SendProgressionEvent(Progress progress, const std::vector<std::string>& levels) {
  journal_.Write("progression", {{"status", EnumName(progress)}, {"levels", levels}});
}

void LocalAnalytics::SendAdEvent(AdAction action, AdKind kind, const std::string& network,
                                 const std::string& placement) {
  journal_.Write(
      "ad", {{"action", EnumName(action)}, {"kind", EnumName(kind)}, {"network", network}, {"placement", placement}});
}

std::string LocalAnalytics::RemoteSetting(const std::string& key, const std::string& fallback) const {
  // Falls back both before the settings have arrived and for a key that is not among them.
  return remote_ && remote_->contains(key) ? remote_->at(key) : fallback;
}

void LocalAppAnalytics::CheckDependencies(std::function<void(std::optional<Error>)> completion) {
  MainThread::Post([completion] { completion(std::nullopt); });
}

void LocalAppAnalytics::Start(const Configuration& configuration) {
  if (configuration.collect) journal_.Open();
  journal_.Write("start", {{"analyticsStorage", configuration.analyticsStorage},
                           {"adStorage", configuration.adStorage},
                           {"adUserData", configuration.adUserData},
                           {"adPersonalization", configuration.adPersonalization}});
}

void LocalAppAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
  nlohmann::ordered_json details = {{"name", name}};
  for (const auto& parameter : parameters) {
    // The parameters object comes into being with the first value, so an event without any has
    // only its name.
    std::visit([&](const auto& value) { details["parameters"][parameter.first] = value; }, parameter.second);
  }
  journal_.Write("event", details);
}

}  // namespace providers
