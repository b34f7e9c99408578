#include "game/services/crosspromotion/ot_crosspromotions_manager.h"

#include "game/services/answer.h"
#include "game/services/crosspromotion/campaign_file.h"
#include "game/services/crosspromotion/cross_promotion_panel.h"

namespace game {
namespace {

using Self = OTCrosspromotionsManager;

const Registered<Self> registered;

constexpr const char* kNotInitialized = "CrossPromotion API not initialized yet...";

}  // namespace

/// One step of the full-screen chain, with the events of its name and the steps that follow it.
struct OTCrosspromotionsManager::Slot {
  CPEvents show, noInventory, displayed, click, close;
  std::shared_ptr<CrossPromotionAd> (CPCampaignInfo::*get)() const;
  void (OTCrosspromotionsManager::*next)(Display, Notice, Notice, int);          // When the ad is missing or clicked.
  void (OTCrosspromotionsManager::*withoutModel)(Display, Notice, Notice, int);  // When there is no campaign model.
  const char* clickedLog;
};

void OTCrosspromotionsManager::Describe(Schema<OTCrosspromotionsManager>& schema) {
  schema.Extends<GenericSingleton>();
  schema.Fields<&Self::studio, &Self::publishingStore, &Self::gameOrientation, &Self::smallCP_OVR_Obj,
                &Self::smallCP_LEVEL_Obj, &Self::defaultCrossPromotions>();
  schema.Operations<&Self::InitCrossPromotions>();
}

void OTCrosspromotionsManager::InitCrossPromotions() {
  if (isCPInitialized) return OTLogger::Log("CP API already initialized...");
  OTAnalyticsHelper::Log(CPEvents::Initialize);
  cpFileDownlaoder = std::make_shared<CampaignDownloader>();
  CampaignDownloader::FetchCampaignsFromServer(cpFileDownlaoder,
                                               CrossPromotionUtils::GetServerUrl(studio, gameOrientation),
                                               AnswerTo(this, &Self::CampaignFileReadyCallback), *this);
}

void OTCrosspromotionsManager::CampaignFileReadyCallback(bool status, std::string fileName) {
  if (!status) {
    OTAnalyticsHelper::Log(CPEvents::FetchCampaignsError);
    OTLogger::LogError("CampaignFileReadyCallback : Downloading and LoadDisk failed...");
    return notifyCrosspromotionStatus.Raise(false);
  }
  OTAnalyticsHelper::Log(CPEvents::CampaignsFileReady);
  cpFileParser = std::make_shared<CampaignParser>();
  OTAnalyticsHelper::Log(CPEvents::LoadCampaignData);
  CampaignParser::GetCampaignsData(cpFileParser, studio, publishingStore, gameOrientation, fileName,
                                   AnswerTo(this, &Self::CampaignDataReadyCallback), *this);
}

void OTCrosspromotionsManager::CampaignDataReadyCallback(bool status, std::shared_ptr<CPCampaignInfo> campaign) {
  if (!status) {
    OTLogger::LogError("CampaignParserCallback : Downloading and LoadDisk failed...");
    OTAnalyticsHelper::Log(CPEvents::CampaignDataError);
    return notifyCrosspromotionStatus.Raise(false);
  }
  OTAnalyticsHelper::Log(CPEvents::CampaignDataReady);
  campaignInfo = std::move(campaign);
  isCPInitialized = true;
  notifyCrosspromotionStatus.Raise(true);
}

void OTCrosspromotionsManager::ShowCrossPromotionAd(Display displayCallback, Notice closedCallback,
                                                    Notice clickedCallback, int defaultCPIndex) {
  if (adsCounter % 3 != 0) {
    ShowCategoryAd(std::move(displayCallback), std::move(closedCallback), std::move(clickedCallback), defaultCPIndex);
  } else {
    ShowOverallAd(std::move(displayCallback), std::move(closedCallback), std::move(clickedCallback), defaultCPIndex);
  }
  ++adsCounter;
}

void OTCrosspromotionsManager::ShowCategoryAd(Display display, Notice closed, Notice clicked, int index) {
  static const Slot slot{CPEvents::CPCategoryShow,
                         CPEvents::CPCategoryNoInventory,
                         CPEvents::CPCategoryDisplayed,
                         CPEvents::CPCategoryClick,
                         CPEvents::CPCategoryClose,
                         &CPCampaignInfo::GetCategoryCP,
                         &Self::ShowOverallAd,
                         &Self::ShowBackfillAd,
                         "Level Ad already clicked, will show Overall instead..."};
  ShowSlotAd(slot, std::move(display), std::move(closed), std::move(clicked), index);
}

void OTCrosspromotionsManager::ShowOverallAd(Display display, Notice closed, Notice clicked, int index) {
  static const Slot slot{CPEvents::CPOverallShow,
                         CPEvents::CPOverallNoInventory,
                         CPEvents::CPOverallDisplayed,
                         CPEvents::CPOverallClick,
                         CPEvents::CPOverallClose,
                         &CPCampaignInfo::GetOverallCP,
                         &Self::ShowBackfillAd,
                         &Self::ShowBackfillAd,
                         "Overall Ad already clicked, will show BackfillCP instead..."};
  ShowSlotAd(slot, std::move(display), std::move(closed), std::move(clicked), index);
}

void OTCrosspromotionsManager::ShowBackfillAd(Display display, Notice closed, Notice clicked, int index) {
  static const Slot slot{CPEvents::CPBackfillShow,
                         CPEvents::CPBackfillNoInventory,
                         CPEvents::CPBackfillDisplayed,
                         CPEvents::CPBackfillClick,
                         CPEvents::CPBackfillClose,
                         &CPCampaignInfo::GetBackfillCP,
                         nullptr,
                         nullptr,
                         "Backfill Ad already clicked, will show defaultCP instead..."};
  ShowSlotAd(slot, std::move(display), std::move(closed), std::move(clicked), index);
}

void OTCrosspromotionsManager::ShowSlotAd(const Slot& slot, Display display, Notice closed, Notice clicked, int index) {
  const auto goOn = [&](auto step) {
    if (step) return (this->*step)(std::move(display), std::move(closed), std::move(clicked), index);
    ShowDefaultCP(index, std::move(display), std::move(closed), std::move(clicked));
  };
  if (!isCPInitialized) {
    OTLogger::Log(kNotInitialized);
    return ShowDefaultCP(index, std::move(display), std::move(closed), std::move(clicked));
  }
  OTAnalyticsHelper::Log(slot.show);
  if (!campaignInfo) {
    OTAnalyticsHelper::Log(slot.noInventory);
    return goOn(slot.withoutModel);
  }
  const std::shared_ptr<CrossPromotionAd> ad = ((*campaignInfo).*slot.get)();
  if (!ad) {
    OTAnalyticsHelper::Log(slot.noInventory);
    return goOn(slot.next);
  }
  if (ad->GetClickedStatus()) {
    OTLogger::Log(slot.clickedLog);
    return goOn(slot.next);
  }
  const Ref<Self> self = this;
  ShowLargeCP(
      ad,
      [self, &slot, display, closed, clicked, index] {
        OTAnalyticsHelper::Log(slot.noInventory);
        if (!self) return;
        if (slot.next) return ((*self).*slot.next)(display, closed, clicked, index);
        self->ShowDefaultCP(index, display, closed, clicked);
      },
      [&slot, display] {
        OTAnalyticsHelper::Log(slot.displayed);
        if (display) display(true);
      },
      [&slot, closed] {
        OTAnalyticsHelper::Log(slot.close);
        if (closed) closed();
      },
      [&slot, ad, clicked] {
        ad->SetClickedStatus(true);
        OTAnalyticsHelper::Log(slot.click);
        if (clicked) clicked();
      });
}

void OTCrosspromotionsManager::ShowDefaultCP(int defaultCPIndex, Display display, Notice closed, Notice clicked) {
  OTAnalyticsHelper::Log(CPEvents::CPDefaultShow);
  const int index = defaultCrossPromotions.empty() ? -1 : GetDefaultCPIndex(defaultCPIndex);
  const CPCard card = index == -1 ? nullptr : defaultCrossPromotions[index].GetGenericCP(publishingStore);
  if (!card) {
    OTAnalyticsHelper::Log(CPEvents::CPDefaultError);
    if (display) display(false);
    return;
  }
  ShowLargeCP(
      card,
      [display] {
        OTAnalyticsHelper::Log(CPEvents::CPDefaultError);
        if (display) display(false);
      },
      [display] {
        OTAnalyticsHelper::Log(CPEvents::CPDefaultDisplayed);
        if (display) display(true);
      },
      [closed] {
        OTAnalyticsHelper::Log(CPEvents::CPDefaultClose);
        if (closed) closed();
      },
      [card, clicked] {
        card->SetClickedStatus(true);
        OTAnalyticsHelper::Log(CPEvents::CPDefaultClick);
        if (clicked) clicked();
      });
}

void OTCrosspromotionsManager::ShowLargeCP(CPCard cp_obj, Notice noInventoryCallback, Notice displayedCallback,
                                           Notice closedCallback, Notice clickedCallback) {
  const std::string name = "CP_AD_Large_" + CrossPromotionUtils::GetEnumValue(gameOrientation);
  if (!Content::Exists(name)) {
    Log::Warning("There is no panel {} for a promotion", name);
    return noInventoryCallback();
  }
  const Ref<SceneObject> panelObject = Instantiate(Template(name));
  panelObject->SetActive(false);
  const Ref<CrossPromotionPanel> panel = panelObject->GetComponentInChildren<CrossPromotionPanel>(Include::Hidden);
  if (!panel || !panel->SetCrossPromotionAd(cp_obj)) {
    panelObject->Destroy();
    return noInventoryCallback();
  }
  displayedCallback();
  panelObject->SetActive(true);
  panel->DisplayAd(
      [this, panelObject, closedCallback] {
        closedCallback();
        StartRoutine(RemoveLater(panelObject));
      },
      clickedCallback);
}

// In real time, as the panel runs, so that a game frozen under it does not keep it.
Routine OTCrosspromotionsManager::RemoveLater(Ref<SceneObject> panel) {
  co_await RealSeconds(0.15f);
  if (panel) panel->Destroy();
}

void OTCrosspromotionsManager::ShowLevelCP_Small(int defaultCPIndex) {
  OTAnalyticsHelper::Log(CPEvents::CPCategorySmallShow);
  if (!smallCP_LEVEL_Obj) return;
  const auto ad = isCPInitialized && campaignInfo ? campaignInfo->GetCategoryCP() : nullptr;
  if (!ad || ad->GetClickedStatus()) return ShowBackfillCP_Small(smallCP_LEVEL_Obj, defaultCPIndex);
  ShowSmall(smallCP_LEVEL_Obj, ad, CPEvents::CPCategorySmallClick);
}

void OTCrosspromotionsManager::ShowOverallCP_Small(int defaultCPIndex) {
  OTAnalyticsHelper::Log(CPEvents::CPOverallSmallShow);
  if (!smallCP_OVR_Obj) return;
  const auto ad = isCPInitialized && campaignInfo ? campaignInfo->GetOverallCP() : nullptr;
  if (!ad || ad->GetClickedStatus()) return ShowBackfillCP_Small(smallCP_OVR_Obj, defaultCPIndex);
  ShowSmall(smallCP_OVR_Obj, ad, CPEvents::CPOverallSmallClick);
}

void OTCrosspromotionsManager::ShowBackfillCP_Small(Ref<SceneObject> cpPlaceholder, int defaultCPIndex) {
  OTAnalyticsHelper::Log(CPEvents::CPBackfillSmallShow);
  if (!cpPlaceholder) return;
  const auto ad = isCPInitialized && campaignInfo ? campaignInfo->GetBackfillCP() : nullptr;
  if (!ad || ad->GetClickedStatus()) return ShowDefaultCP_Small(cpPlaceholder, defaultCPIndex);
  ShowSmall(cpPlaceholder, ad, CPEvents::CPBackfillSmallClick);
}

void OTCrosspromotionsManager::ShowDefaultCP_Small(Ref<SceneObject> cpObj, int defaultCPIndex) {
  OTAnalyticsHelper::Log(CPEvents::CPDefaultSmallShow);
  if (!cpObj) return;
  const int index = GetDefaultCPIndex(defaultCPIndex);
  if (index == -1) return;
  const CPCard card = defaultCrossPromotions[index].GetGenericCP(publishingStore);
  if (!card || card->GetClickedStatus()) return;
  ShowSmall(cpObj, card, CPEvents::CPDefaultSmallClick);
}

void OTCrosspromotionsManager::ShowSmall(Ref<SceneObject> placeholder, CPCard card, CPEvents clickEvent) {
  const Ref<CrossPromotionPanelSmall> small =
      placeholder->GetComponentInChildren<CrossPromotionPanelSmall>(Include::Hidden);
  if (!small || !small->SetCrossPromotionAd(card)) return;
  placeholder->SetActive(true);
  small->DisplayAd([card, placeholder, clickEvent] {
    card->SetClickedStatus(true);
    SetActiveIfSet(placeholder, false);
    OTAnalyticsHelper::Log(clickEvent);
  });
}

void OTCrosspromotionsManager::HideCP_Small() {
  SetActiveIfSet(smallCP_OVR_Obj, false);
  SetActiveIfSet(smallCP_LEVEL_Obj, false);
}

// An index outside the list counts as one that was clicked.
int OTCrosspromotionsManager::GetDefaultCPIndex(int remoteCPIndex) {
  const int count = static_cast<int>(defaultCrossPromotions.size());
  if (remoteCPIndex >= 0 && remoteCPIndex < count && !CheckCPClickedStatus(remoteCPIndex)) return remoteCPIndex;
  for (int i = 0; i < count; ++i) {
    if (!CheckCPClickedStatus(i)) return i;
  }
  return -1;
}

bool OTCrosspromotionsManager::CheckCPClickedStatus(int index) {
  if (index < 0 || index >= static_cast<int>(defaultCrossPromotions.size())) return false;
  const CPCard card = defaultCrossPromotions[index].GetGenericCP(publishingStore);
  return card && card->GetClickedStatus();
}

std::string OTCrosspromotionsManager::GetTrackingParams(const std::string& cpType) {
  if (cpType.empty()) return "";
  return "&referrer=utm_source%3Dcrosspromotion%26utm_medium%3Dapp%26utm_campaign%3D" + cpType;
}

}  // namespace game
