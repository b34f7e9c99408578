/*
 * Hands its caller the path of a campaign file, at once when the copy on disk is younger than the
 * stored refresh rate, and otherwise after a web request and a write to disk.
 * FetchCampaignsFromServer sets the path and the callback first, since both the checks and the
 * answer use them. Download runs as a routine and leaves the disk work to a detached thread, with
 * which it shares one DiskWrite. DownloadFileCallback ends every download and, after a good one,
 * stores the time that the next age check reads.
 */
#include <atomic>
#include <charconv>
#include <fstream>
#include <thread>

#include "engine/device/preferences.h"
#include "engine/net/http.h"
#include "game/services/crosspromotion/campaign_file.h"
#include "game/services/crosspromotion/cp_log.h"

namespace game {
namespace {

// ExtractCampaignData writes this key as a literal of its own, so both places have to change
// together.
constexpr const char* kRateKey = "cp_ref_rate";
constexpr const char* kTimeKey = "cp_campaign_downloadtime";

// From 0001-01-01 to 1970-01-01, in ticks of 100 ns.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
// Ticks of present dates stay far below bit 62, so OR-ing the mark in acts as an addition and the
// mask gets the ticks back: 1970-01-01 becomes 621355968000000000 + 4611686018427387904 =
// 5233041986427387904.
constexpr std::int64_t kUtcMark = std::int64_t{1} << 62;
constexpr std::int64_t kTickMask = kUtcMark - 1;

/// The file is written beside itself and then renamed over the old one, so a failure leaves the good copy.
struct DiskWrite {
  // Set last, so a reader that sees true also sees the final error text.
  std::atomic<bool> finished = false;
  std::string error;  // Read only once finished.

  void Run(const std::filesystem::path& file, const std::string& bytes) {
    const std::filesystem::path part = file.string() + ".part";
    std::error_code failure;
    {
      std::ofstream out(part, std::ios::binary | std::ios::trunc);
      // The stream is closed inside the test because buffered bytes may fail to reach the disk
      // only then.
      if (!out.write(bytes.data(), bytes.size()) || !(out.close(), out)) error = "the file cannot be written";
    }
    if (error.empty()) std::filesystem::rename(part, file, failure);
    if (failure) error = failure.message();
    // The message has been copied into error by now, so failure can be reused, and a failed
    // removal changes nothing.
    if (!error.empty()) std::filesystem::remove(part, failure);
    finished = true;
  }
};

}  // namespace

std::string DownloadTimeText(UtcTime time) {
  const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
      time.time_since_epoch());
  return std::to_string((ticks.count() + kUnixEpochTicks) | kUtcMark);
}

std::optional<UtcTime> ParseDownloadTime(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one number that is not negative: an empty text, 12x and -5 all give
  // nothing.
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  const std::int64_t ticks = (value & kTickMask) - kUnixEpochTicks;
  // Ten thousand ticks make a millisecond; the remainder is dropped.
  return UtcTime(std::chrono::milliseconds(ticks / 10'000));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy keeps it alive through its callback
void CampaignDownloader::FetchCampaignsFromServer(std::shared_ptr<CampaignDownloader> self,
                                                  const std::string& serverUrl, FileReady callback, Component& owner) {
  self->campaigns_filename = Preferences::Current().Folder() / kFileName;
  self->fileReadyCallback = std::move(callback);
  if (self->CheckExistingFile() && self->ValidateExistingFile()) {
    OTAnalyticsHelper::Log(CPEvents::FetchCampaignsFromFile);
    return self->fileReadyCallback(true, self->campaigns_filename.string());
  }
  // Download counts this down, so it must be full again before a new one starts.
  self->fileWriteTimeOut = 10;
  OTAnalyticsHelper::Log(CPEvents::FetchCampaignsFromServer);
  owner.StartRoutine(Download(self, serverUrl));
}

bool CampaignDownloader::CheckExistingFile() const {
  std::error_code error;
  return !campaigns_filename.empty() && std::filesystem::exists(campaigns_filename, error);
}

bool CampaignDownloader::ValidateExistingFile() const {
  const Preferences& prefs = Preferences::Current();
  // With no rate stored the limit is 0 hours, so a copy of any age from zero up counts as too old
  // and is fetched again.
  const float refreshHours = prefs.GetFloat(kRateKey, 0);
  const std::string stored = prefs.GetString(kTimeKey);
  if (stored.empty()) {
    OTLogger::LogError("ValidateExistingFile, lastDownloadTime is invalid");
    return false;
  }
  const std::optional<UtcTime> downloaded = ParseDownloadTime(stored);
  if (!downloaded) {
    OTLogger::LogError("ValidateExistingFile : exception : the download time cannot be read");
    return false;
  }
  const std::chrono::duration<double> age = Clock::UtcNow() - *downloaded;
  // Hours to seconds: a rate of 6 allows 21600 s, so a copy 5 hours old (18000 s) is kept and one
  // 7 hours old (25200 s) is not.
  return age.count() < refreshHours * 3600.0;
}

Routine CampaignDownloader::Download(std::shared_ptr<CampaignDownloader> self, std::string url) {
  std::optional<HttpAnswer> answer;
  {
    // The handler writes into a local of the coroutine, which lives on in its frame while the
    // routine waits.
    const auto request = Http::Get(url, CrossPromotionUtils::Limits("maxCampaignBytes"),
                                   [&answer](HttpAnswer got) { answer = std::move(got); });
    co_await Until([&answer] { return answer.has_value(); });
  }
  if (!answer->Ok()) {  // NOLINT(bugprone-unchecked-optional-access): awaited above
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): awaited above
    OTLogger::LogError((answer->status != 0 ? "HTTP Error: " : "Error: ") + answer->error);
    co_return self->DownloadFileCallback(false);
  }
  // Has to come before the thread below, which moves the body away.
  OTLogger::Log("Received: " + answer->body);  // NOLINT(bugprone-unchecked-optional-access): awaited above

  // Shared, because after a time-out the routine ends while the detached thread may still be
  // writing to it.
  auto write = std::make_shared<DiskWrite>();
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): awaited above
  std::thread([write, file = self->campaigns_filename, bytes = std::move(answer->body)] {
    write->Run(file, bytes);
  }).detach();
  while (!write->finished) {
    OTLogger::Log(fmt::format("waiting...{}", self->fileWriteTimeOut));
    // Each round takes off 0.55 for a wait of 0.5 s, so a budget of 10 runs out after 19 rounds,
    // about 9.5 s.
    self->fileWriteTimeOut -= 0.55f;
    co_await RealSeconds(0.5f);
    // A write that finished during the last wait still counts, even with the budget used up.
    if (self->fileWriteTimeOut <= 0 && !write->finished) {
      OTLogger::Log("Timed Out");
      co_return self->DownloadFileCallback(false);
    }
  }
  if (!write->error.empty()) {
    OTLogger::LogError("Task failed or canceled!, " + write->error);
    co_return self->DownloadFileCallback(false);
  }
  self->DownloadFileCallback(true);
}

void CampaignDownloader::DownloadFileCallback(bool status) {
  OTLogger::Log(fmt::format("DownloadFileCallback : status : {}", status));
  // A failure keeps the earlier stamp, so the age check goes on judging the copy on disk by its
  // own download.
  if (status) Preferences::Current().SetString(kTimeKey, DownloadTimeText(Clock::UtcNow()));
  if (fileReadyCallback) fileReadyCallback(status, campaigns_filename.string());
}

}  // namespace game
