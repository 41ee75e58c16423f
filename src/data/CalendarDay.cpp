/*
 * Turns a device-clock moment into its day text and back.
 */
#include "data/CalendarDay.h"

#include <cstdio>

namespace calendar_day {

std::string Of(const engine::DateTime& moment) {
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", moment.year, moment.month, moment.day);
  return text;
}

bool Parse(const std::string& text, engine::DateTime& out) {
  engine::DateTime moment;
  // Writing the parsed day back and comparing rejects any text Of would spell differently.
  if (text.size() != 10 || !engine::DateTime::ParseIso(text + "T00:00:00", moment) || Of(moment) != text)
    return false;
  out = moment;
  return true;
}

}  // namespace calendar_day
