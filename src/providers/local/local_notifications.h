#pragma once

#include "providers/notifications.h"

namespace providers {

/// Keeps the schedule in notifications.jsonl, a line for each. The settings file stands in for the permission dialog.
class LocalNotifications : public Notifications {
 public:
  bool HasPermission(const std::string& permission) const override { return granted_ == permission; }
  void RequestPermission(const std::string& permission) override;
  void CancelAll() override;
  void RegisterChannel(const Channel& channel) override { channels_[channel.id] = channel; }
  void Send(const Notification& notification, const std::string& channelId) override;

 private:
  std::optional<std::string> granted_;
  std::map<std::string, Channel> channels_;
};

}  // namespace providers
