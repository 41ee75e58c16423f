/*
 * Converts the date and date-time records to and from engine::DateTime and reads the device clock
 * for today and now. A CTime serves as a moment through ToDateTime and CompareTo, or as a length
 * through ToTimeSpan, which leaves out the date.
 */
#include "chests/ChestTime.h"

CDate CDate::Now() { return From(engine::DeviceTime().Now()); }

CDate CDate::From(const engine::DateTime& moment) { return CDate(moment.day, moment.month, moment.year); }

engine::DateTime CDate::ToDateTime() const { return engine::DateTime{year, month, day, 0, 0, 0}; }

CTime::CTime(int s, int m, int h) : CDate(CDate::Now()), hour(h), minute(m), second(s) {}

CTime CTime::Now() { return From(engine::DeviceTime().Now()); }

CTime CTime::From(const engine::DateTime& moment) {
  CTime time;
  time.day = moment.day;
  time.month = moment.month;
  time.year = moment.year;
  time.hour = moment.hour;
  time.minute = moment.minute;
  time.second = moment.second;
  return time;
}

engine::DateTime CTime::ToDateTime() const { return engine::DateTime{year, month, day, hour, minute, second}; }

std::int64_t CTime::ToTimeSpan() const {
  return static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 + second;
}

// Use the sign, not the size: 10:05:00 against 09:50:00 on the same day gives 1, from the hours,
// though 15 minutes lie between them.
int CTime::CompareTo(const CTime& other) const {
  const int mine[] = {year, month, day, hour, minute, second};
  const int theirs[] = {other.year, other.month, other.day, other.hour, other.minute, other.second};
  for (int i = 0; i < 6; ++i)
    if (mine[i] != theirs[i]) return mine[i] - theirs[i];
  return 0;
}
