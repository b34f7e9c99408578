/*
 * Appends records to a log file, one JSON object to a line, and moves the file aside before a line
 * would take it past its limit.
 */
#include "providers/local/journal.h"

#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/device/preferences.h"

namespace providers {

using namespace engine;
using Json = nlohmann::ordered_json;

void Journal::Open() {
  const std::filesystem::path& folder = Preferences::Current().Folder();
  if (folder.empty() || file_.is_open()) return;
  path_ = folder / fileName_;
  // Starting at the end makes tellp count what earlier runs wrote.
  file_.open(path_, std::ios::app | std::ios::ate);
  if (!file_) Log::Warning("{} cannot be written", path_.string());
}

void Journal::Write(const std::string& type, const Json& details) {
  if (!file_.is_open()) return;
  Json record = {{"timeMs", Clock::UtcNow().time_since_epoch().count()}, {"type", type}};
  // A detail named timeMs or type replaces the standard value.
  if (details.is_object()) record.update(details);
  // Malformed UTF-8 is replaced instead of making dump throw.
  const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

  // The limit is 524288 bytes: at 524200, a line of 100 starts a new file.
  if (file_.tellp() + std::ssize(line) > static_cast<std::streamoff>(kMaxBytes)) {
    file_.close();
    std::error_code ignored;  // The file is emptied either way.
    rename(path_, std::filesystem::path(path_) += ".old", ignored);
    file_.open(path_, std::ios::trunc);
  }
  if (!(file_ << line << std::flush)) {
    Log::Warning("{} cannot be written", path_.string());
    Close();
  }
}

}  // namespace providers
