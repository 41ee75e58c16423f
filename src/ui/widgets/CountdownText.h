#pragma once
// A waiting time as the slot row and the timers show it: the two largest
// units ("5h 02m", "4m 30s", "45s"), localised.

#include <cstdint>
#include <string>

namespace countdown_text {

std::string Format(std::int64_t seconds);

}  // namespace countdown_text
