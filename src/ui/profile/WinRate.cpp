/*
 * Divides in double, so 1 win in 3 gives 33.33%, and skips the division when played is 0.
 */
#include "ui/profile/WinRate.h"

#include <cstdio>

namespace profile_stats {

std::string WinRateText(int won, int played) {
  const double rate = played > 0 ? static_cast<double>(won) * 100.0 / static_cast<double>(played) : 0.0;
  char text[32];
  std::snprintf(text, sizeof text, "%.2f%%", rate);
  return text;
}

}  // namespace profile_stats
