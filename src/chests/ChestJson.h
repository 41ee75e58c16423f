#pragma once
// How a chest config reads and writes as the text of its preference entry.
// Moments are local ISO 8601 with fractional seconds and the UTC offset
// (2024-03-05T14:22:01.0000000+01:00); the zero moment is
// 0001-01-01T00:00:00. Lengths are objects of day, month, year, hour,
// minute, second. Each chest also carries its State at writing time, as a
// number, which readers ignore.

#include <optional>
#include <string>

#include "chests/CChest.h"

namespace chest_json {

std::string Write(const ChestConfig& config);
// What reading left out or could not trust.
struct ReadReport {
  int dropped = 0;  // chests, slots and serials left out
  // The serial was there but not a serial the game writes (a text, a
  // negative number, one past chest_serial::kMax); it reads as 0, and the
  // row cannot tell from it which move it has made.
  bool openedSerialLost = false;
  bool awardedSerialLost = false;
};
// Nothing when the text is not a chest config; a chest or slot with a value
// that makes no sense (an unknown kind, a date that does not exist) is left
// out and `dropped` counts it.
std::optional<ChestConfig> Read(const std::string& text, ReadReport& report);
std::optional<ChestConfig> Read(const std::string& text, int& dropped);

std::string FormatMoment(const engine::DateTime& moment);
bool ParseMoment(const std::string& text, engine::DateTime& out);

}  // namespace chest_json
