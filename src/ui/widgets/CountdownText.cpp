/*
 * Splits a count of seconds by integer division and passes the parts as strings to a localised
 * pattern chosen by the largest non-zero unit.
 */
#include "ui/widgets/CountdownText.h"

#include <cstdio>

#include "ui/AppServices.h"

namespace countdown_text {

namespace {
std::string TwoDigits(std::int64_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", static_cast<int>(value));
  return text;
}
}  // namespace

// 3725 splits into 1, 2 and 5, so "TimeHM" receives "1" and "02" and the seconds are dropped.
std::string Format(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  const std::int64_t hours = seconds / 3600;
  const std::int64_t minutes = seconds / 60 % 60;
  const std::int64_t rest = seconds % 60;
  if (hours > 0) return app_services::Text("TimeHM", {std::to_string(hours), TwoDigits(minutes)});
  if (minutes > 0) return app_services::Text("TimeMS", {std::to_string(minutes), TwoDigits(rest)});
  return app_services::Text("TimeS", {std::to_string(rest)});
}

}  // namespace countdown_text
