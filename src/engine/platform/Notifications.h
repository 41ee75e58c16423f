#pragma once
// Local reminders ("come back and open your chest") scheduled for a date
// and time. A desktop has no notification centre to hand them to, so the
// desktop implementation keeps them in a list and logs each change; the
// list is what tests and a future Android bridge look at.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/time/DeviceClock.h"

namespace engine {

struct LocalNotification {
  int id = 0;
  DateTime when;  // local time
  std::string title;
  std::string text;
  Color accent = Color::White();
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  // Replaces a pending notification with the same id.
  virtual void Schedule(const LocalNotification& notification) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
  // Pending notifications, soonest first.
  virtual std::vector<LocalNotification> Pending() const = 0;
};

class DesktopNotifications final : public Notifications {
 public:
  void Schedule(const LocalNotification& notification) override;
  void Cancel(int id) override;
  void CancelAll() override;
  std::vector<LocalNotification> Pending() const override;

 private:
  std::vector<LocalNotification> pending_;
};

Notifications& LocalNotifications();
// Installs a notification service (nullptr restores the desktop one).
Notifications& SetLocalNotifications(std::unique_ptr<Notifications> notifications);

}  // namespace engine
