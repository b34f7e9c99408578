/*
 * Keeps a campaign's ads, finds the one for a slot and fetches their pictures; it also makes cards
 * from the built-in entries. AddCPAd lets in only ads with complete texts, and the slot keys refer
 * to those ads by their cpType. A slot whose ad was turned away therefore finds nothing.
 * DownloadTexturesRoutine has to run after the ads are added, as it walks the list by index.
 */
#include <algorithm>

#include "game/services/crosspromotion/cp_log.h"
#include "game/services/crosspromotion/cross_promotion_ad.h"

namespace game {

void DefaulCrossPromotionAd::Describe(Schema<DefaulCrossPromotionAd>& schema) {
  using Self = DefaulCrossPromotionAd;
  schema.Fields<&Self::gameTitle, &Self::gameDescrption, &Self::bundleId, &Self::gameLink_Playstore,
                &Self::gameLink_AmazonAppstore, &Self::gameLink_Appstore, &Self::gameLink_AppsGallery, &Self::gameIcons,
                &Self::fullscreenImages>();
}

// Icon and full-screen picture are drawn independently at each call, so two cards from one entry
// may look different.
CPCard DefaulCrossPromotionAd::GetGenericCP(PublishingStores store) const {
  const auto pick = [](const std::vector<Ref<Sprite>>& pictures) {
    // An empty list is caught first, as there would be no index to draw; the card then has an
    // empty picture.
    return pictures.empty() ? Ref<Sprite>() : pictures[Random::Effects().Range(0, int(pictures.size()))];
  };
  return std::make_shared<CrossPromotionAdGeneric>(gameTitle, bundleId, gameDescrption, GetLink(store), pick(gameIcons),
                                                   pick(fullscreenImages), "defaultCP");
}

std::string DefaulCrossPromotionAd::GetLink(PublishingStores store) const {
  switch (store) {
    case PublishingStores::Playstore:
      return gameLink_Playstore;
    case PublishingStores::Appstore:
      return gameLink_Appstore;
    case PublishingStores::AppsGallery:
      return gameLink_AppsGallery;
    case PublishingStores::AmazonAppstore:
      return gameLink_AmazonAppstore;
    default:
      return "";
  }
}

std::shared_ptr<CrossPromotionAd> CPCampaignInfo::BySlot(const std::string& key) const {
  const auto found = std::ranges::find(cp_game_ads, key, [](const auto& ad) { return ad->cpType; });
  // An empty key means that the slot was given no ad; a key such as game_ad2 is unknown when that
  // ad was dropped on the way in. Both give null.
  return key.empty() || found == cp_game_ads.end() ? nullptr : *found;
}

std::shared_ptr<CrossPromotionAd> CPCampaignInfo::GetBackfillCP() const {
  // The slot's ad comes back even if it was clicked before; only the fallback leaves out clicked
  // ads.
  if (auto ad = BySlot(backfillAdKey)) return ad;
  return GetAnyCPAd();
}

std::shared_ptr<CrossPromotionAd> CPCampaignInfo::GetAnyCPAd() const {
  const auto found = std::ranges::find_if(cp_game_ads, [](const auto& ad) { return !ad->GetClickedStatus(); });
  return found == cp_game_ads.end() ? nullptr : *found;
}

void CPCampaignInfo::AddCPAd(std::shared_ptr<CrossPromotionAd> ad) {
  OTLogger::Log("SetCPAd_obj : " + ad->BundleId);
  // Pictures are not asked for here, since they are fetched later; the texts must be there
  // already.
  if (ad->IsReadyToUse(false)) cp_game_ads.push_back(std::move(ad));
}

void CPCampaignInfo::SetCategoryAdKey(const std::string& key) {
  // An empty key leaves the earlier one in place; the two setters below do the same.
  if (key.empty()) return;
  categoryAdKey = key;
  OTLogger::Log("SetCategoryAdKey : " + key);
}

void CPCampaignInfo::SetOverallAdKey(const std::string& key) {
  if (key.empty()) return;
  overallAdKey = key;
  OTLogger::Log("SetOverallAdKey : " + key);
}

void CPCampaignInfo::SetBackfillAdKey(const std::string& key) {
  if (key.empty()) return;
  backfillAdKey = key;
  OTLogger::Log("SetBackfillAdKey : " + key);
}

std::string CPCampaignInfo::ToString() const {
  std::string ids;
  for (const auto& ad : cp_game_ads) ids += ad->BundleId;
  return ids;
}

Routine CPCampaignInfo::DownloadTexturesRoutine(std::shared_ptr<CPCampaignInfo> self,
                                                std::function<void(bool, std::shared_ptr<CPCampaignInfo>)> handler) {
  OTLogger::Log("DownloadTexturesRoutine");
  bool status = true;
  for (std::size_t i = 0; i < self->cp_game_ads.size(); ++i) {
    // The index is part of the name that the pictures are stored under, such as cpGame0_ic_tex_
    // plus the bundle id, so an ad that moves to an index it has not had before is downloaded
    // anew.
    co_await CrossPromotionAd::DownloadTexturesRoutine(self->cp_game_ads[i], fmt::format("cpGame{}", i));
    co_await RealSeconds(0.1f);
    // One ad without its pictures turns the result to false, yet the rest are still fetched. With
    // no ads it stays true.
    status = status && self->cp_game_ads[i]->IsReadyToUse(true);
  }
  co_await RealSeconds(0.5f);
  handler(status, self);
}

}  // namespace game
