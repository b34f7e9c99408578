/*
 * Writes the promotions' log lines behind one switch and turns events into analytics paths.
 * OTAnalyticsHelper::Log gets a path from PathOf, sends it through GAManager and then logs it, so
 * the switch silences the log but not the analytics. An event without a path goes to neither.
 */
#include "game/services/crosspromotion/cp_log.h"

#include "game/services/ga_manager.h"

namespace game {

void OTLogger::Log(std::string_view message) {
  if (*allowLogging) Log::Info("{}{}", tag, message);
}

void OTLogger::LogWarning(std::string_view message) {
  if (*allowLogging) Log::Warning("{}{}", tag, message);
}

// An error of a service that the game does without is no error of the game's.
void OTLogger::LogError(std::string_view message) {
  if (*allowLogging) Log::Warning("{}{}", tag, message);
}

std::string OTAnalyticsHelper::PathOf(CPEvents eventArgs) {
  static const std::map<CPEvents, std::string> fixed = {
      {CPEvents::Initialize, "Init"},
      {CPEvents::FetchCampaignsFromServer, "FetchCampaignsFromServer"},
      {CPEvents::FetchCampaignsFromFile, "FetchCampaignsFromFile"},
      {CPEvents::FetchCampaignsError, "FetchCampaignsError"},
      {CPEvents::CampaignsFileReady, "CampaignsFileReady"},
      {CPEvents::LoadCampaignData, "LoadCampaignData"},
      {CPEvents::CampaignDataReady, "CampaignDataReady"},
      {CPEvents::CampaignDataError, "CampaignDataError"},
  };
  // Looked up first, because these names lack the CP prefix that the code below cuts off.
  if (const auto found = fixed.find(eventArgs); found != fixed.end()) return "CP:" + found->second;
  // The rest are named slot, then what happened: CPCategorySmallShow is "CP:Category:SmallShow".
  std::string name(EnumName(eventArgs));
  // CPDefaultError loses its CP, matches Default and gives CP:Default:Error.
  name.erase(0, 2);
  for (const char* slot : {"Category", "Overall", "Backfill", "Default"}) {
    if (name.starts_with(slot)) return fmt::format("CP:{}:{}", slot, name.substr(std::strlen(slot)));
  }
  // A new event ends here unless it is added to the table or named CP plus one of the four slots;
  // Log then drops it without a word.
  return "";
}

void OTAnalyticsHelper::Log(CPEvents eventArgs) {
  const std::string path = PathOf(eventArgs);
  if (path.empty()) return;
  LogGAEvent(path);
  OTLogger::Log(path);
}

void OTAnalyticsHelper::LogGAEvent(const std::string& EventType) { GAManager::Instance().NewDesignEvent(EventType); }

}  // namespace game
