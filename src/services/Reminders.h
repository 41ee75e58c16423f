#pragma once
// The reminder rules: when the player leaves a game they have played more
// than 4 matches of, with reminders on (GameData::Notification), every
// scheduled reminder is replaced by one for each entry d of kReminderDays, at
// 20:00 local time d days from today; coming back cancels them all.
// The i-th reminder (from 0) says the localised "Notification{0}" with
// i / 2, under the title "Carrom", in the accent colour (0, 0.6, 1).

#include <array>
#include <vector>

#include "engine/platform/Notifications.h"
#include "engine/time/DeviceClock.h"

namespace Reminders {

inline constexpr std::array<int, 6> kReminderDays = {1, 2, 3, 4, 7, 15};
inline constexpr int kMatchesBeforeReminders = 4;  // more than this many

// Whether leaving now schedules reminders.
bool Wanted(int played, bool notificationsOn);
// The reminders for leaving at `now`, in the order of kReminderDays.
std::vector<engine::LocalNotification> Plan(const engine::DateTime& now);

// The game went to the background or is quitting: schedules per the rules
// (with the player's data, the device clock and the current language).
void OnLeave();
// The game is in front again: no reminder stays scheduled.
void OnReturn();

}  // namespace Reminders
