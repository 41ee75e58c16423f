#include "data/PrefsDate.h"

#include <cstdio>
#include <cstring>

std::string FormatPrefsDate(const engine::DateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour, t.minute,
                t.second);
  return text;
}

bool ParsePrefsDate(const std::string& text, engine::DateTime& out) {
  // sscanf stops at a NUL byte, so anything after one would go unread.
  if (std::strlen(text.c_str()) != text.size()) return false;
  engine::DateTime t;
  char end = 0;
  if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &t.month, &t.day, &t.year, &t.hour, &t.minute,
                  &t.second, &end) != 6)
    return false;
  // The ISO round trip rejects impossible dates (02/30) and out-of-range times.
  char iso[32];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return engine::DateTime::ParseIso(iso, out);
}
