/*
 * Loads the promotion campaign and fills the small card places in the menus. Loading is a chain of
 * callbacks: InitCrossPromotions starts the download, the ready file goes to the parser, and the
 * parsed campaign is stored before listeners are told. Listeners hear true on success and false
 * when either step fails. Showing a card falls back from the slot's own ad to the backfill ad and
 * then to a built-in entry, passing over those already clicked. The Show methods also work before
 * loading is done, and then end at the built-in entries.
 */
#include "game/services/crosspromotion/ot_crosspromotions_manager.h"

#include "game/services/answer.h"
#include "game/services/crosspromotion/campaign_file.h"
#include "game/services/crosspromotion/cross_promotion_panel.h"

namespace game {
namespace {

using Self = OTCrosspromotionsManager;

const Registered<Self> registered;

}  // namespace

void OTCrosspromotionsManager::Describe(Schema<OTCrosspromotionsManager>& schema) {
  schema.Extends<GenericSingleton>();
  schema.Fields<&Self::studio, &Self::publishingStore, &Self::gameOrientation, &Self::smallCP_OVR_Obj,
                &Self::smallCP_LEVEL_Obj, &Self::defaultCrossPromotions>();
  schema.Operations<&Self::InitCrossPromotions>();
}

void OTCrosspromotionsManager::InitCrossPromotions() {
  // The flag is set only once campaign data has arrived, so a failed attempt can be repeated.
  if (isCPInitialized) return OTLogger::Log("CP API already initialized...");
  OTAnalyticsHelper::Log(CPEvents::Initialize);
  cpFileDownlaoder = std::make_shared<CampaignDownloader>();
  CampaignDownloader::FetchCampaignsFromServer(cpFileDownlaoder,
                                               CrossPromotionUtils::GetServerUrl(studio, gameOrientation),
                                               AnswerTo(this, &Self::CampaignFileReadyCallback), *this);
}

// A failed download ends the chain here: no parser is made, and listeners are told at once.
void OTCrosspromotionsManager::CampaignFileReadyCallback(bool status, const std::string& fileName) {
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
  // The campaign and the flag are set before the signal is raised, because a listener may ask for
  // a card right away and the Show methods read both.
  campaignInfo = std::move(campaign);
  isCPInitialized = true;
  notifyCrosspromotionStatus.Raise(true);
}

void OTCrosspromotionsManager::ShowLevelCP_Small(int defaultCPIndex) {
  // Logged before any check, so the event counts requests and not cards shown. With the category
  // ad clicked and no backfill ad, one call logs the category, backfill and default show events.
  OTAnalyticsHelper::Log(CPEvents::CPCategorySmallShow);
  if (!smallCP_LEVEL_Obj) return;
  const auto ad = isCPInitialized && campaignInfo ? campaignInfo->GetCategoryCP() : nullptr;
  // The placeholder is handed on, so whichever card is found still lands in the level place.
  if (!ad || ad->GetClickedStatus()) return ShowBackfillCP_Small(smallCP_LEVEL_Obj, defaultCPIndex);
  ShowSmall(smallCP_LEVEL_Obj, ad, CPEvents::CPCategorySmallClick);
}

void OTCrosspromotionsManager::ShowOverallCP_Small(int defaultCPIndex) {
  OTAnalyticsHelper::Log(CPEvents::CPOverallSmallShow);
  if (!smallCP_OVR_Obj) return;
  const auto ad = isCPInitialized && campaignInfo ? campaignInfo->GetOverallCP() : nullptr;
  // Same fallback as for the level card, but it stays with the overall placeholder.
  if (!ad || ad->GetClickedStatus()) return ShowBackfillCP_Small(smallCP_OVR_Obj, defaultCPIndex);
  ShowSmall(smallCP_OVR_Obj, ad, CPEvents::CPOverallSmallClick);
}

void OTCrosspromotionsManager::ShowBackfillCP_Small(Ref<SceneObject> cpPlaceholder, int defaultCPIndex) {
  OTAnalyticsHelper::Log(CPEvents::CPBackfillSmallShow);
  if (!cpPlaceholder) return;
  const auto ad = isCPInitialized && campaignInfo ? campaignInfo->GetBackfillCP() : nullptr;
  // The last campaign step; from here on only the built-in entries are left.
  if (!ad || ad->GetClickedStatus()) return ShowDefaultCP_Small(cpPlaceholder, defaultCPIndex);
  ShowSmall(cpPlaceholder, ad, CPEvents::CPBackfillSmallClick);
}

void OTCrosspromotionsManager::ShowDefaultCP_Small(Ref<SceneObject> cpObj, int defaultCPIndex) {
  OTAnalyticsHelper::Log(CPEvents::CPDefaultSmallShow);
  if (!cpObj) return;
  const int index = GetDefaultCPIndex(defaultCPIndex);
  // With no entry left to offer, the placeholder is not touched.
  if (index == -1) return;
  const CPCard card = defaultCrossPromotions[index].GetGenericCP(publishingStore);
  // The index was chosen as not clicked, but CheckCPClickedStatus also says that of an entry
  // without a card, so the card itself is tested here.
  if (!card || card->GetClickedStatus()) return;
  ShowSmall(cpObj, card, CPEvents::CPDefaultSmallClick);
}

void OTCrosspromotionsManager::ShowSmall(Ref<SceneObject> placeholder, const CPCard& card, CPEvents clickEvent) {
  // Hidden objects are searched too, since the placeholder is usually inactive until a card is
  // shown.
  const Ref<CrossPromotionPanelSmall> small =
      placeholder->GetComponentInChildren<CrossPromotionPanelSmall>(Include::Hidden);
  // The card must be accepted before the placeholder is switched on, or an empty place would
  // appear.
  if (!small || !small->SetCrossPromotionAd(card)) return;
  placeholder->SetActive(true);
  // The callback holds the card itself, so it stays alive until the tap and the click is recorded
  // on the one displayed.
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
  // The range is tested first because CheckCPClickedStatus answers false outside the list. With
  // three entries, the first one clicked and 7 asked for, the search below returns 1.
  if (remoteCPIndex >= 0 && remoteCPIndex < count && !CheckCPClickedStatus(remoteCPIndex)) return remoteCPIndex;
  for (int i = 0; i < count; ++i) {
    if (!CheckCPClickedStatus(i)) return i;
  }
  // Reached when the list is empty or each entry has been clicked.
  return -1;
}

bool OTCrosspromotionsManager::CheckCPClickedStatus(int index) {
  if (index < 0 || index >= static_cast<int>(defaultCrossPromotions.size())) return false;
  // A new card is built only to read its flag; the pictures picked for it play no part in the
  // answer.
  const CPCard card = defaultCrossPromotions[index].GetGenericCP(publishingStore);
  return card && card->GetClickedStatus();
}

std::string OTCrosspromotionsManager::GetTrackingParams(const std::string& cpType) {
  if (cpType.empty()) return "";
  // "%3D" and "%26" are an escaped '=' and '&', which keep the three utm fields together as the
  // single value of referrer. For "defaultCP" the last field decodes to utm_campaign=defaultCP.
  // The slot name is added without escaping, so it must already be fit for a link.
  return "&referrer=utm_source%3Dcrosspromotion%26utm_medium%3Dapp%26utm_campaign%3D" + cpType;
}

}  // namespace game
