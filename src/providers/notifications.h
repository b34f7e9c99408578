/*
 * Sets out what is asked of local notifications: channels are registered first, and a notification
 * is then sent with the id of its channel. Asking for permission returns nothing, so the outcome
 * is read separately with HasPermission.
 */
#pragma once

#include "engine/base/clock.h"
#include "engine/base/math/color.h"
#include "providers/provider.h"

namespace providers {

/// The device's local notifications.
class Notifications : public Provider<Notifications> {
 public:
  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
  };

  struct Notification {
    std::string title;
    std::string text;
    engine::Color accent;
    engine::LocalTime fireTime;
    // Zero unless set, and counted in whole seconds.
    std::chrono::seconds repeatInterval{0};
    std::string smallIcon;
    std::string largeIcon;
  };

  virtual bool HasPermission(const std::string& permission) const = 0;
  virtual void RequestPermission(const std::string& permission) = 0;

  /// Both those that are scheduled and those on show.
  virtual void CancelAll() = 0;

  virtual void RegisterChannel(const Channel& channel) = 0;
  virtual void Send(const Notification& notification, const std::string& channelId) = 0;
};

}  // namespace providers
