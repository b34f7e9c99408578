#pragma once

#include "game/core/prelude.h"

namespace game {

/// What the promotions tell analytics, each as a design path beginning "CP:".
enum class CPEvents {
  Initialize,
  FetchCampaignsFromServer,
  FetchCampaignsFromFile,
  FetchCampaignsError,
  CampaignsFileReady,
  LoadCampaignData,
  CampaignDataReady,
  CampaignDataError,
  CPCategoryShow,
  CPCategorySmallShow,
  CPCategoryNoInventory,
  CPCategoryDisplayed,
  CPCategoryClick,
  CPCategorySmallClick,
  CPCategoryClose,
  CPOverallShow,
  CPOverallSmallShow,
  CPOverallNoInventory,
  CPOverallDisplayed,
  CPOverallClick,
  CPOverallSmallClick,
  CPOverallClose,
  CPBackfillShow,
  CPBackfillSmallShow,
  CPBackfillNoInventory,
  CPBackfillDisplayed,
  CPBackfillClick,
  CPBackfillSmallClick,
  CPBackfillClose,
  CPDefaultShow,
  CPDefaultSmallShow,
  CPDefaultDisplayed,
  CPDefaultClick,
  CPDefaultSmallClick,
  CPDefaultClose,
  CPDefaultError,
};

/// The promotions' own log, silent until it is switched on.
class OTLogger {
 public:
  static constexpr const char* tag = "OTCP:: ";

  static void AllowLogging(bool status) { *allowLogging = status; }
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);

 private:
  static inline PerRun<bool> allowLogging{false};
};

class OTAnalyticsHelper {
 public:
  /// Sends the event's path, and logs it.
  static void Log(CPEvents eventArgs);
  static void LogGAEvent(const std::string& EventType);
  static std::string PathOf(CPEvents eventArgs);
};

}  // namespace game
