#pragma once
// Plain date and date-time records, stored field by field: the moment a
// chest's wait ends and the length of that wait.

#include <cstdint>

#include "engine/time/DeviceClock.h"

struct CDate {
  int day = 1;
  int month = 1;
  int year = 1;

  CDate() = default;
  CDate(int d, int m, int y) : day(d), month(m), year(y) {}
  // Today on the device clock.
  static CDate Now();
  static CDate From(const engine::DateTime& moment);
  // Midnight of the date.
  engine::DateTime ToDateTime() const;
  bool operator==(const CDate&) const = default;
};

struct CTime : CDate {
  int hour = 0;
  int minute = 0;
  int second = 0;

  CTime() = default;
  // A length of s seconds, m minutes and h hours, dated today.
  CTime(int s, int m, int h);
  static CTime Now();
  static CTime From(const engine::DateTime& moment);
  engine::DateTime ToDateTime() const;
  // Hours, minutes and seconds as a length in seconds (the date is ignored).
  std::int64_t ToTimeSpan() const;
  // The difference of the first field that differs, in the order year,
  // month, day, hour, minute, second; 0 when all are equal.
  int CompareTo(const CTime& other) const;
  bool operator==(const CTime&) const = default;
};

// The zero moment (year 1, midnight): a chest whose wait has not started.
inline constexpr engine::DateTime kZeroDateTime{1, 1, 1, 0, 0, 0};
