#pragma once
// Local reminders ("come back and open your chest") scheduled for a date
// and time. A phone shows them even while the game is closed; a desktop has
// no such service, so the desktop implementation keeps the schedule in a
// list, records it in a file a person can read (reminders.json in the data
// folder, rewritten atomically on every change) and, while the game runs,
// shows each reminder that falls due through the desktop's notification
// service (libnotify, where the build found it and a notification daemon
// answers; otherwise one log line says so and the reminder is dropped).

#include <functional>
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
  // Cancels all, then schedules these.
  virtual void ReplaceAll(const std::vector<LocalNotification>& notifications) {
    CancelAll();
    for (const auto& notification : notifications) Schedule(notification);
  }
  // Pending notifications, soonest first.
  virtual std::vector<LocalNotification> Pending() const = 0;
  // Shows, and removes, every pending notification due at `now`. A system
  // that shows them by itself (a phone) does nothing here.
  virtual void DeliverDue(const DateTime& now) { (void)now; }
};

class DesktopNotifications final : public Notifications {
 public:
  // Shows one notification; false when it could not be shown.
  using Presenter = std::function<bool(const LocalNotification&)>;

  DesktopNotifications();
  // Records the schedule in `recordFile` (see above); a schedule already
  // recorded there is taken up.
  explicit DesktopNotifications(std::string recordFile);

  void Schedule(const LocalNotification& notification) override;
  void Cancel(int id) override;
  void CancelAll() override;
  // One write of the record for the whole change.
  void ReplaceAll(const std::vector<LocalNotification>& notifications) override;
  std::vector<LocalNotification> Pending() const override;
  void DeliverDue(const DateTime& now) override;

  const std::string& RecordFile() const { return recordFile_; }
  // Replaces the desktop service (tests); an empty presenter restores it.
  void SetPresenter(Presenter presenter);

  // The record's text for a schedule, and back (false on anything else).
  static std::string ToRecord(const std::vector<LocalNotification>& pending);
  static bool FromRecord(const std::string& text, std::vector<LocalNotification>& pending);

 private:
  void Sort();
  void Record() const;
  void TakeUpRecord();

  std::vector<LocalNotification> pending_;
  std::string recordFile_;
  Presenter presenter_;
};

// Shows a notification through the desktop's notification service now.
bool ShowDesktopNotification(const LocalNotification& notification);
// Asks the player, once, to let the game show notifications. Called when the
// player turns reminders on, never before: a browser shows its question only
// in answer to a gesture and a question out of the blue is refused. The
// desktop needs no permission and does nothing.
void RequestNotificationPermission();

Notifications& LocalNotifications();
// Installs a notification service (nullptr restores the desktop one).
Notifications& SetLocalNotifications(std::unique_ptr<Notifications> notifications);

}  // namespace engine
