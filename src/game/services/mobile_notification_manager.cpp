/*
 * Sets up a repeating local reminder once permission, the player's setting and consent all allow
 * it. SetDefaultNotification is reached from two sides, a delayed call made in OnStart and the
 * last step of PluginsManager's start-up chain, and a flag lets just one of them through per run.
 * The time of the last scheduling is kept in Userprefs, so the twelve-hour limit also holds
 * between runs.
 */
#include "game/services/mobile_notification_manager.h"

#include "engine/device/settings.h"
#include "game/core/saved/userprefs.h"
#include "game/services/plugins_manager.h"
#include "providers/notifications.h"

namespace game {
namespace {

using providers::Notifications;

const Registered<MobileNotificationManager> registered;

constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr const char* kTimeKey = "NotificationTime";
constexpr const char* kChannel = "channel_id";
constexpr int kHighImportance = 4;
// Used three ways: as the least time between two schedulings, the delay to the first reminder and
// the gap between repeats.
constexpr std::chrono::hours kInterval{12};

}  // namespace

void MobileNotificationManager::Describe(Schema<MobileNotificationManager>& schema) {
  using Self = MobileNotificationManager;
  schema.RequiredFields<&Self::messages>();
  schema.Fields<&Self::ContentMessages, &Self::SkinsMessages>();
}

void MobileNotificationManager::OnStart() {
  if (!Notifications::Current().HasPermission(kPermission)) Notifications::Current().RequestPermission(kPermission);
  // The delay leaves the player time to answer the permission request; the permission is checked
  // again when the call comes.
  CallLater<&MobileNotificationManager::SetDefaultNotification>(10);
}

void MobileNotificationManager::SetDefaultNotification() {
  if (!Notifications::Current().HasPermission(kPermission) || !Userprefs::Instance().canSetNotifications) return;
  // The exchange must stay last. A call turned away by permission, setting or open consent then
  // leaves the flag false, and a later call can still succeed.
  if (PluginsManager::IsAwaitingConsent() || std::exchange(isNotificationsSet_, true)) return;
  Notifications::Current().CancelAll();
  CreateAndroidNotification();
}

void MobileNotificationManager::CreateAndroidNotification() {
  const std::string& text = Random::Effects().Pick(messages);
  Log::Info("OT >> sending default notification call: {}", text);
  const auto elapsed = Userprefs::GetGameTime(kTimeKey, true, false);
  // Five hours after the last scheduling this returns; after thirteen it goes on. An elapsed time
  // of zero or less does not count as recent and also goes on.
  if (elapsed.count() > 0 && elapsed < kInterval) return Log::Info("OT >> sending notification return");

  Userprefs::SetGameTime(kTimeKey);
  // Android 8 and later drop a notification whose channel does not exist, so the channel is
  // registered before Send names it.
  Notifications::Current().RegisterChannel({kChannel, "Default Channel", "Generic notifications", kHighImportance});
  Log::Info("Notification Sent");
  // Scheduled at 09:00, the reminder first appears at 21:00 and then every twelve hours, with the
  // same text each time, as the text is picked once per scheduling.
  Notifications::Current().Send({.title = Settings::Get("app.name").Text(),
                                 .text = text,
                                 .accent = Color::FromHex(0xFF4444),
                                 .fireTime = Clock::LocalNow() + kInterval,
                                 .repeatInterval = kInterval,
                                 .smallIcon = "app_icon_small",
                                 .largeIcon = "app_icon_large"},
                                kChannel);
}

}  // namespace game
