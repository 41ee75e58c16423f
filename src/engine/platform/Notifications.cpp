#include "engine/platform/Notifications.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"

namespace engine {
namespace {

std::unique_ptr<Notifications>& Instance() {
  static std::unique_ptr<Notifications> instance = [] {
    RegisterProcessReset("engine.notifications", [] { Instance() = std::make_unique<DesktopNotifications>(); });
    return std::make_unique<DesktopNotifications>();
  }();
  return instance;
}

}  // namespace

void DesktopNotifications::Schedule(const LocalNotification& notification) {
  std::erase_if(pending_, [&](const LocalNotification& n) { return n.id == notification.id; });
  pending_.push_back(notification);
  // Stable, so reminders for the same moment keep their scheduling order.
  std::stable_sort(pending_.begin(), pending_.end(), [](const LocalNotification& a, const LocalNotification& b) {
    return a.when.ToSeconds() < b.when.ToSeconds();
  });
  LogInfo("notifications: #" + std::to_string(notification.id) + " at " + notification.when.ToIso() + ": " +
          notification.title + " - " + notification.text);
}

void DesktopNotifications::Cancel(int id) {
  if (std::erase_if(pending_, [id](const LocalNotification& n) { return n.id == id; }) != 0)
    LogInfo("notifications: #" + std::to_string(id) + " cancelled");
}

void DesktopNotifications::CancelAll() {
  if (pending_.empty()) return;
  LogInfo("notifications: " + std::to_string(pending_.size()) + " cancelled");
  pending_.clear();
}

std::vector<LocalNotification> DesktopNotifications::Pending() const { return pending_; }

Notifications& LocalNotifications() { return *Instance(); }

Notifications& SetLocalNotifications(std::unique_ptr<Notifications> notifications) {
  Instance() = notifications ? std::move(notifications) : std::make_unique<DesktopNotifications>();
  return *Instance();
}

}  // namespace engine
