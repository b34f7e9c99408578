#pragma once

#include "game/core/generic_singleton.h"
#include "game/core/prelude.h"

namespace game {

/// Schedules the reminder that comes back every twelve hours.
class MobileNotificationManager : public GenericSingleton<MobileNotificationManager> {
 public:
  static void Describe(Schema<MobileNotificationManager>& schema);

  std::vector<std::string> messages;  ///< One of them is the reminder's text.
  // Texts that content may keep for reminders of new content and skins; nothing sends them.
  std::vector<std::string> ContentMessages;
  std::vector<std::string> SkinsMessages;

  /// Acts once a run, as soon as it is called with consent settled and the permission granted.
  void SetDefaultNotification();

  void CreateAndroidNotification();

 private:
  void OnStart() override;

  bool isNotificationsSet_ = false;
};

}  // namespace game
