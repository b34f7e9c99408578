#pragma once

#include "game/core/generic_singleton.h"
#include "game/core/prelude.h"

namespace game {

/// Decides which card for the maker's other games is shown where.
class OTCrosspromotionsManager : public GenericSingleton<OTCrosspromotionsManager> {
 public:
  static void Describe(Schema<OTCrosspromotionsManager>& schema);

  /// A campaign is ready, or has failed.
  static inline RunEvent<bool> notifyCrosspromotionStatus;

  Ref<SceneObject> smallCP_OVR_Obj;
  Ref<SceneObject> smallCP_LEVEL_Obj;

  /// `displayCallback` is told whether a card is on screen.
  void ShowCrossPromotionAd(std::function<void(bool)> displayCallback, std::function<void()> closedCallback,
                            std::function<void()> clickedCallback, int defaultCPIndex);

  void ShowLevelCP_Small(int defaultCPIndex);
  void ShowOverallCP_Small(int defaultCPIndex);
  void HideCP_Small();

 private:
  void OnStart() override { HideCP_Small(); }
};

}  // namespace game
