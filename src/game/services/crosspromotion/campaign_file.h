#pragma once

#include "game/core/prelude.h"
#include "game/services/crosspromotion/cross_promotion_ad.h"

namespace game {

/// Brings the campaign file: the copy on disk while it is young enough, or else a fresh one from the web.
class CampaignDownloader {
 public:
  using FileReady = std::function<void(bool status, std::string fileName)>;

  static constexpr const char* kFileName = "ot_cp_campaigns";

  std::filesystem::path campaigns_filename;
  float fileWriteTimeOut = 10;  ///< Seconds of real time that writing the file may take.
  FileReady fileReadyCallback;

  /// The answer comes in a later frame, or at once for a copy on disk. Routines run on `owner`.
  static void FetchCampaignsFromServer(std::shared_ptr<CampaignDownloader> self, const std::string& serverUrl,
                                       FileReady callback, Component& owner);

  bool ValidateExistingFile() const;
  bool CheckExistingFile() const;

 private:
  static Routine Download(std::shared_ptr<CampaignDownloader> self, std::string url);
  void DownloadFileCallback(bool status);
};

/// Reads a campaign file into a campaign whose ads all have their pictures.
class CampaignParser {
 public:
  using CampaignReady = std::function<void(bool status, std::shared_ptr<CPCampaignInfo> campaign)>;

  CampaignReady campaignDataCallback;

  static void GetCampaignsData(std::shared_ptr<CampaignParser> self, Studios studio, PublishingStores store,
                               Orientaitons orientation, const std::filesystem::path& fileName, CampaignReady callback,
                               Component& owner);

  /// Nothing, with the reason logged, for a text that is not a campaign of that store.
  static std::shared_ptr<CPCampaignInfo> ExtractCampaignData(const std::string& json, PublishingStores store);
};

/// The instant as the save file keeps it: ticks of 100 ns since the year 1, marked as UTC.
std::string DownloadTimeText(UtcTime time);
std::optional<UtcTime> ParseDownloadTime(const std::string& text);

}  // namespace game
