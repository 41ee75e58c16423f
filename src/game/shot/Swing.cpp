/*
 * Holds stretches of a line as intervals and cuts others out of them with Sub; Left and Right give
 * the outer ends of what remains.
 */
#include "game/shot/Swing.h"

#include <cstdio>
#include <limits>

// With no intervals left this is the largest float and Right() the lowest, so Left() > Right().
float Swing::Left() const {
  float left = std::numeric_limits<float>::max();
  for (const Line& line : lines)
    if (line.x1 < left) left = line.x1;
  return left;
}

float Swing::Right() const {
  float right = -std::numeric_limits<float>::max();
  for (const Line& line : lines)
    if (line.x2 > right) right = line.x2;
  return right;
}

// Taking 3-5 from 0-10 leaves 0-3 and 5-10; taking 8-12 leaves 0-8. Intervals that merely touch
// stay whole.
void Swing::Sub(Line s) {
  for (std::size_t i = 0; i < lines.size();) {
    const float left = lines[i].x1;
    const float right = lines[i].x2;
    if (s.x1 <= left) {
      if (s.x2 > left) {
        if (s.x2 < right) {
          lines[i].x1 = s.x2;
        } else {
          lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
          // The next interval has moved into slot i, so i must not advance.
          continue;
        }
      }
    } else if (s.x1 < right) {
      if (s.x2 < right) {
        // The right part lies wholly past the subtracted interval, so it
        // needs no second look: skip over it.
        lines[i].x2 = s.x1;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, Line(s.x2, right));
        i += 2;
        continue;
      }
      lines[i].x2 = s.x1;
    }
    ++i;
  }
}

std::string Swing::ToString() const {
  std::string text;
  char buffer[64];
  for (const Line& line : lines) {
    std::snprintf(buffer, sizeof buffer, "%g-%g ", static_cast<double>(line.x1), static_cast<double>(line.x2));
    text += buffer;
  }
  return text;
}
