/*
 * Turns the text of a campaign file into a campaign for one store and has its pictures fetched
 * before handing it over. ExtractCampaignData checks the text step by step and gives null at the
 * first check that fails; on the way it saves the refresh rate that the downloader's age check
 * reads. GetCampaignsData answers at once with false when the file is missing or its text is
 * refused, and otherwise after the texture routine has run on the owner.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/device/preferences.h"
#include "game/services/crosspromotion/campaign_file.h"
#include "game/services/crosspromotion/cp_log.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

/// A number, or a text that holds one.
std::optional<float> RefreshRate(const Json& root) {
  const auto found = root.find("refresh_rate");
  if (found == root.end()) return std::nullopt;
  if (found->is_number()) return found->get<float>();
  if (!found->is_string()) return std::nullopt;
  const std::string text = found->get<std::string>();
  char* end = nullptr;
  const float rate = std::strtof(text.c_str(), &end);
  // strtof stops at the first character it cannot use, so its end must be the end of the text:
  // 12.5 passes, 12h does not. An empty text would meet that test too, so it is refused
  // separately.
  return !text.empty() && end == text.c_str() + text.size() ? std::optional(rate) : std::nullopt;
}

// FromJson takes text, so an ad written as a nested object is turned back into JSON, while one
// already stored as a string goes through as it is.
std::string TextOf(const Json& member) { return member.is_string() ? member.get<std::string>() : member.dump(); }

}  // namespace

std::shared_ptr<CPCampaignInfo> CampaignParser::ExtractCampaignData(const std::string& json, PublishingStores store) {
  if (json.empty()) {
    OTLogger::LogError("ExtractCampaignData,  jsonStr IsNullOrEmpty");
    return nullptr;
  }
  // With exceptions off, text that does not parse gives a discarded value, which is not an object
  // and so ends in the branch below.
  const Json root = Json::parse(json, nullptr, false);
  if (!root.is_object()) {
    OTLogger::LogError("ExtractCampaignData, jsonData IsNull");
    return nullptr;
  }
  // A campaign that does not say how long it may be kept is no campaign.
  const std::optional<float> rate = RefreshRate(root);
  if (!rate) {
    OTLogger::LogError("ExtractCampaignData, refresh_rate is missing or not a number");
    return nullptr;
  }
  // Saved before the store's section is looked at, so it stays saved even when that section is
  // missing.
  Preferences::Current().SetFloat("cp_ref_rate", *rate);

  const auto section = root.find(CrossPromotionUtils::GetEnumValue(store));
  if (section == root.end() || section->is_null()) {
    OTLogger::LogError("ExtractCampaignData,  cpDetails IsNullOrEmpty");
    return nullptr;
  }
  if (!section->is_object()) {
    OTLogger::LogError("ExtractCampaignData, jsonCampaignData IsNull");
    return nullptr;
  }

  auto campaign = std::make_shared<CPCampaignInfo>();
  // The bound is the number of members, which includes the slot entries: 3 ads and 3 slots make 6,
  // so game_ad1 to game_ad5 are looked up. A missing one becomes an ad with blank fields, which
  // AddCPAd drops.
  for (std::size_t i = 1; i < section->size(); ++i) {
    const std::string key = fmt::format("game_ad{}", i);
    const auto ad = section->find(key);
    campaign->AddCPAd(CrossPromotionAd::FromJson(ad == section->end() ? "" : TextOf(*ad), key));
  }
  // A missing slot gives an empty text, which the setters below ignore.
  const auto slot = [&](const char* name) {
    const auto found = section->find(name);
    return found != section->end() && found->is_string() ? found->get<std::string>() : "";
  };
  campaign->SetOverallAdKey(slot("cp_overall"));
  campaign->SetCategoryAdKey(slot("cp_category"));
  campaign->SetBackfillAdKey(slot("cp_backfill"));
  return campaign;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy keeps it alive through its callback
void CampaignParser::GetCampaignsData(std::shared_ptr<CampaignParser> self, Studios, PublishingStores store,
                                      Orientaitons, const std::filesystem::path& fileName, CampaignReady callback,
                                      Component& owner) {
  self->campaignDataCallback = std::move(callback);
  std::error_code error;
  if (!std::filesystem::exists(fileName, error)) return self->campaignDataCallback(false, nullptr);
  std::ifstream in(fileName, std::ios::binary);
  const std::shared_ptr<CPCampaignInfo> campaign =
      ExtractCampaignData(std::string(std::istreambuf_iterator<char>(in), {}), store);
  if (!campaign) return self->campaignDataCallback(false, nullptr);
  // The handler holds self, so the parser lives until the pictures have been dealt with.
  owner.StartRoutine(
      CPCampaignInfo::DownloadTexturesRoutine(campaign, [self](bool status, std::shared_ptr<CPCampaignInfo> ready) {
        // On failure the campaign is held back, so the callback gets one exactly when status is
        // true.
        self->campaignDataCallback(status, status ? std::move(ready) : nullptr);
      }));
}

}  // namespace game
