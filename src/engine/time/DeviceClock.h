#pragma once
// The device's local date and time, for countdowns that run while the game
// is closed (chests, free coins, the daily reset). Injectable: tests and
// `--now` use a manual clock that moves only when told.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// A local calendar date and time, to the second.
struct DateTime {
  int year = 1970;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;

  // Seconds since 1970-01-01 00:00:00 of the same (local) calendar.
  std::int64_t ToSeconds() const;
  static DateTime FromSeconds(std::int64_t seconds);
  // "YYYY-MM-DDTHH:MM:SS"
  std::string ToIso() const;
  // Parses "YYYY-MM-DDTHH:MM:SS" (or with a space instead of T); false on
  // anything else, including impossible dates.
  static bool ParseIso(const std::string& text, DateTime& out);

  DateTime AddSeconds(std::int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }
  bool operator==(const DateTime&) const = default;
};

class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual DateTime Now() const = 0;
};

// The machine's local time.
class SystemDeviceClock final : public DeviceClock {
 public:
  DateTime Now() const override;
};

// A clock that starts at a given moment and moves only by Advance.
class ManualDeviceClock final : public DeviceClock {
 public:
  explicit ManualDeviceClock(DateTime start) : now_(start) {}
  DateTime Now() const override { return now_; }
  void Set(DateTime now) { now_ = now; }
  void Advance(double seconds);

  // Device seconds per real second when the frame loop moves it (1 unless
  // set): a `--now` run at `--speed X` lets its countdowns run X times faster,
  // in step with the game's own clock.
  double Rate() const { return rate_; }
  void SetRate(double rate) { rate_ = rate > 0.0 ? rate : 0.0; }

 private:
  DateTime now_;
  double fraction_ = 0.0;
  double rate_ = 1.0;
};

// The process-wide device clock: the system clock unless one was installed.
DeviceClock& DeviceTime();
// Installs a clock (nullptr restores the system clock). Returns the installed one.
DeviceClock& SetDeviceClock(std::unique_ptr<DeviceClock> clock);

}  // namespace engine
