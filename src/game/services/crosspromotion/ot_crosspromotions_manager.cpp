#include "game/services/crosspromotion/ot_crosspromotions_manager.h"

#include "game/services/ga_manager.h"

namespace game {
namespace {

const Registered<OTCrosspromotionsManager> registered;

void Report(const std::string& path) { GAManager::Instance().NewDesignEvent("CP:" + path); }

}  // namespace

void OTCrosspromotionsManager::Describe(Schema<OTCrosspromotionsManager>& schema) {
  schema.Fields<&OTCrosspromotionsManager::smallCP_OVR_Obj, &OTCrosspromotionsManager::smallCP_LEVEL_Obj>();
}

// With neither a campaign nor a built-in entry, each request ends without a card.

void OTCrosspromotionsManager::ShowCrossPromotionAd(std::function<void(bool)> displayCallback, std::function<void()>,
                                                    std::function<void()>, int) {
  Report("Default:Show");
  Report("Default:Error");
  displayCallback(false);
}

void OTCrosspromotionsManager::ShowLevelCP_Small(int) { Report("Category:SmallShow"); }

void OTCrosspromotionsManager::ShowOverallCP_Small(int) { Report("Overall:SmallShow"); }

void OTCrosspromotionsManager::HideCP_Small() {
  SetActiveIfSet(smallCP_OVR_Obj, false);
  SetActiveIfSet(smallCP_LEVEL_Obj, false);
}

}  // namespace game
