#include "services/Reminders.h"

#include "core/LanguageService.h"
#include "data/GameData.h"
#include "engine/base/Log.h"

namespace Reminders {

bool Wanted(int played, bool notificationsOn) { return played > kMatchesBeforeReminders && notificationsOn; }

std::vector<engine::LocalNotification> Plan(const engine::DateTime& now) {
  // 20:00 of today, then d days on: the same as a delay of 72,000 s minus
  // the seconds since midnight plus d days, but on the calendar, so a
  // reminder stays at 20:00 whatever the current second is.
  engine::DateTime evening = now;
  evening.hour = 20;
  evening.minute = 0;
  evening.second = 0;
  std::vector<engine::LocalNotification> plan;
  for (std::size_t i = 0; i < kReminderDays.size(); ++i) {
    engine::LocalNotification reminder;
    reminder.id = static_cast<int>(i) + 1;
    reminder.when = evening.AddSeconds(static_cast<std::int64_t>(kReminderDays[i]) * 24 * 3600);
    reminder.title = "Carrom";
    reminder.text = LanguageService::GetStringByKey(LanguageService::Format("Notification{0}", {std::to_string(i / 2)}));
    reminder.accent = engine::Color(0.0f, 0.6f, 1.0f);
    plan.push_back(std::move(reminder));
  }
  return plan;
}

void OnLeave() {
  if (!Wanted(GameData::stats().played, GameData::Notification())) return;
  const auto plan = Plan(engine::DeviceTime().Now());
  engine::LocalNotifications().ReplaceAll(plan);
  engine::LogInfo("reminders: " + std::to_string(plan.size()) + " scheduled, the first for " + plan.front().when.ToIso());
}

void OnReturn() { engine::LocalNotifications().CancelAll(); }

}  // namespace Reminders
