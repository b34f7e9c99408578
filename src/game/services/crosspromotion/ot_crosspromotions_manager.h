#pragma once

#include "game/core/generic_singleton.h"
#include "game/core/prelude.h"
#include "game/services/crosspromotion/cp_log.h"
#include "game/services/crosspromotion/cross_promotion_ad.h"

namespace game {

class CampaignDownloader;
class CampaignParser;

/// Decides which card for the maker's other games is shown where: a campaign's slots first, then the built-in entries,
/// never a game that the player has clicked.
class OTCrosspromotionsManager : public GenericSingleton<OTCrosspromotionsManager> {
 public:
  using Display = std::function<void(bool)>;
  using Notice = std::function<void()>;

  static void Describe(Schema<OTCrosspromotionsManager>& schema);

  /// A campaign is ready, or has failed.
  static inline RunEvent<bool> notifyCrosspromotionStatus;

  Studios studio = Studios::OmraGames;
  PublishingStores publishingStore = PublishingStores::Playstore;
  Orientaitons gameOrientation = Orientaitons::Portrait;
  Ref<SceneObject> smallCP_OVR_Obj;
  Ref<SceneObject> smallCP_LEVEL_Obj;
  std::vector<DefaulCrossPromotionAd> defaultCrossPromotions;

  bool isCPInitialized = false;
  std::shared_ptr<CPCampaignInfo> campaignInfo;
  int adsCounter = 1;

  void InitCrossPromotions();

  /// `displayCallback` is told once whether a card is on screen.
  void ShowCrossPromotionAd(Display displayCallback, Notice closedCallback, Notice clickedCallback, int defaultCPIndex);
  void ShowCategoryAd(Display displayCallback, Notice closedCallback, Notice clickedCallback, int defaultCPIndex);
  void ShowOverallAd(Display displayCallback, Notice closedCallback, Notice clickedCallback, int defaultCPIndex);
  void ShowBackfillAd(Display displayCallback, Notice closedCallback, Notice clickedCallback, int defaultCPIndex);
  void ShowDefaultCP(int defaultCPIndex, const Display& displayCallback, const Notice& closedCallback,
                     const Notice& clickedCallback);
  void ShowLargeCP(const CPCard& cp_obj, const Notice& noInventoryCallback, const Notice& displayedCallback,
                   const Notice& closedCallback, Notice clickedCallback);

  void ShowLevelCP_Small(int defaultCPIndex);
  void ShowOverallCP_Small(int defaultCPIndex);
  void ShowBackfillCP_Small(Ref<SceneObject> cpPlaceholder, int defaultCPIndex);
  void ShowDefaultCP_Small(Ref<SceneObject> cpObj, int defaultCPIndex);
  void HideCP_Small();

  /// The entry to show for a remote index: that one unless it was clicked, else the first that was not; -1 for none.
  int GetDefaultCPIndex(int remoteCPIndex);
  bool CheckCPClickedStatus(int index);
  static std::string GetTrackingParams(const std::string& cpType);

  void CampaignFileReadyCallback(bool status, const std::string& fileName);
  void CampaignDataReadyCallback(bool status, std::shared_ptr<CPCampaignInfo> campaign);

 private:
  struct Slot;

  void OnStart() override { HideCP_Small(); }
  void ShowSlotAd(const Slot& slot, Display display, Notice closed, Notice clicked, int index);
  void ShowSmall(Ref<SceneObject> placeholder, const CPCard& card, CPEvents clickEvent);
  static Routine RemoveLater(Ref<SceneObject> panel);

  std::shared_ptr<CampaignDownloader> cpFileDownlaoder;
  std::shared_ptr<CampaignParser> cpFileParser;
};

}  // namespace game
