#pragma once
// The profile's win rate: won / played as a percentage with two decimals
// ("37.50%"), "0.00%" before the first match.

#include <string>

namespace profile_stats {

std::string WinRateText(int won, int played);

}  // namespace profile_stats
