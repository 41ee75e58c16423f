/*
 * Converts local calendar dates to seconds and back, reads and writes them as text, and picks the
 * clock the process uses. A DateTime is turned into a day count plus seconds of the day, so adding
 * time is plain integer arithmetic with no time zone or daylight-saving rule. DeviceTime falls
 * back to the system clock while none is installed, and its first call registers the reset that
 * drops an installed one.
 */
#include "engine/time/DeviceClock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/base/ProcessReset.h"

namespace engine {
namespace {

// Howard Hinnant's civil-date algorithms, valid for the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from 1 March, which puts the leap day last. 1970-01-01 becomes year 1969,
  // era 4, yoe 369, doy 306, doe 135080; 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

std::unique_ptr<DeviceClock>& Installed() {
  static std::unique_ptr<DeviceClock> clock;
  return clock;
}

}  // namespace

std::int64_t DateTime::ToSeconds() const {
  return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
         minute * 60 + second;
}

DateTime DateTime::FromSeconds(std::int64_t seconds) {
  // Rounds down, also below zero, so that rest stays in 0..86399. For -1 this gives day -1 and
  // rest 86399, which is 1969-12-31 23:59:59.
  std::int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
  std::int64_t rest = seconds - days * 86400;
  DateTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest % 3600 / 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

std::string DateTime::ToIso() const {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
  return buffer;
}

bool DateTime::ParseIso(const std::string& text, DateTime& out) {
  // Exactly "YYYY-MM-DDTHH:MM:SS" (or a space for the T): scanf's %d would
  // also take blanks, signs and short fields, so the shape is checked first.
  static constexpr char kShape[] = "0000-00-00T00:00:00";
  if (text.size() != sizeof kShape - 1) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool ok = kShape[i] == '0' ? (c >= '0' && c <= '9') : kShape[i] == 'T' ? (c == 'T' || c == ' ') : c == kShape[i];
    if (!ok) return false;
  }
  const auto number = [&text](std::size_t at, std::size_t digits) {
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  DateTime t;
  t.year = number(0, 4);
  t.month = number(5, 2);
  t.day = number(8, 2);
  t.hour = number(11, 2);
  t.minute = number(14, 2);
  t.second = number(17, 2);
  // The month test must come first, because DaysInMonth uses the month as an array index.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month)) return false;
  if (t.hour > 23 || t.minute > 59 || t.second > 59) return false;
  out = t;
  return true;
}

DateTime SystemDeviceClock::Now() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void ManualDeviceClock::Advance(double seconds) {
  fraction_ += seconds;
  // Whole seconds move the date and the remainder is carried over: three calls with 0.4 add up to
  // 1.2, so the third moves one second and keeps about 0.2. Rounding down keeps the remainder
  // non-negative when seconds is negative.
  double whole = std::floor(fraction_);
  fraction_ -= whole;
  now_ = now_.AddSeconds(static_cast<std::int64_t>(whole));
}

DeviceClock& DeviceTime() {
  static SystemDeviceClock system;
  static const bool registered = [] {
    RegisterProcessReset("engine.devicetime", [] { Installed().reset(); });
    return true;
  }();
  (void)registered;
  return Installed() ? *Installed() : system;
}

// Destroys the clock installed before, so a reference to it from an earlier DeviceTime call must
// not be used afterwards.
DeviceClock& SetDeviceClock(std::unique_ptr<DeviceClock> clock) {
  Installed() = std::move(clock);
  return DeviceTime();
}

}  // namespace engine
