/*
 * Keeps a schedule file that Send adds to and CancelAll deletes; no notification is shown from
 * here. A channel must be registered before anything is sent through it. Permission comes from a
 * setting, and Send does not check it.
 */
#include "providers/local/local_notifications.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/content/content.h"
#include "engine/device/preferences.h"
#include "engine/device/settings.h"
#include "providers/local/journal.h"

namespace providers {
namespace {

using namespace engine;

constexpr const char* kSchedule = "notifications.jsonl";

std::string TextOf(LocalTime time) {
  const std::time_t seconds = floor<std::chrono::seconds>(time).time_since_epoch().count();
  // gmtime applies no zone offset, so the local reading is printed as it stands.
  return fmt::format("{:%FT%T}", fmt::gmtime(seconds));
}

std::string TextOf(Color color) {
  // A component of 0.2 becomes 51 and prints as 33; the padding keeps small values at two digits.
  const glm::ivec3 bytes = glm::round(color.Rgb() * 255.0f);
  return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

}  // namespace

void LocalNotifications::RequestPermission(const std::string& permission) {
  // The grant lands in a later task, so HasPermission still says no straight after a first
  // request. One name is kept, and another grant replaces it.
  if (Settings::Get("notifications.allowed").Bool()) MainThread::Post([this, permission] { granted_ = permission; });
}

void LocalNotifications::CancelAll() {
  const std::filesystem::path& folder = Preferences::Current().Folder();
  std::error_code noSchedule;
  // Without a folder the bare name would point into the working directory. The error code keeps a
  // failed removal from throwing.
  if (!folder.empty()) remove(folder / kSchedule, noSchedule);
}

void LocalNotifications::Send(const Notification& notification, const std::string& channelId) {
  // Throws std::out_of_range for an id that was not registered, before anything is written.
  const Channel& channel = channels_.at(channelId);
  for (const std::string& icon : {notification.smallIcon, notification.largeIcon}) {
    if (!Content::Exists("Notifications/" + icon)) Log::Warning("The app has no picture '{}' for a notification", icon);
  }
  Journal schedule(kSchedule);
  schedule.Open();
  schedule.Write("scheduled", {{"title", notification.title},
                               {"text", notification.text},
                               {"fireTime", TextOf(notification.fireTime)},
                               {"repeatSeconds", notification.repeatInterval.count()},
                               {"accent", TextOf(notification.accent)},
                               {"smallIcon", notification.smallIcon},
                               {"largeIcon", notification.largeIcon},
                               {"channel",
                                {{"id", channel.id},
                                 {"name", channel.name},
                                 {"description", channel.description},
                                 {"importance", channel.importance}}}});
}

}  // namespace providers
