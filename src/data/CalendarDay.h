#pragma once
// A calendar day of the device clock as the daily rewards keep it:
// "YYYY-MM-DD", which sorts in the order of the days. The rewards paid once
// a day (the ladder's videos, the daily pack, the quick chests) are kept per
// day in bounded maps keyed by this text, so a clock that visits a day again,
// in whatever order, finds what that day has paid already.

#include <cstddef>
#include <map>
#include <string>

#include "engine/time/DeviceClock.h"

namespace calendar_day {

// How many days a map of paid days keeps. Once it is full the oldest day
// goes, and every day before the oldest one kept counts as paid in full:
// what was forgotten can never pay again.
inline constexpr std::size_t kDaysKept = 90;

std::string Of(const engine::DateTime& moment);
// True, with `out` at its midnight, only for a text Of writes.
bool Parse(const std::string& text, engine::DateTime& out);

// The day lies before every day of a full map: it was forgotten, and counts
// as paid.
template <typename Value>
bool Forgotten(const std::map<std::string, Value>& days, const std::string& day) {
  return days.size() >= kDaysKept && day < days.begin()->first;
}

// Drops the oldest days beyond the bound.
template <typename Value>
void KeepBound(std::map<std::string, Value>& days) {
  while (days.size() > kDaysKept) days.erase(days.begin());
}

}  // namespace calendar_day
