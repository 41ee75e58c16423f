#pragma once
// Arithmetic on balances, counts and levels. A save file may hold any int,
// so every sum is taken in 64 bits and stops at the int limits instead of
// wrapping round to the other sign.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace saturating {

constexpr int Clamp(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

constexpr int Add(int a, int b) { return Clamp(std::int64_t{a} + b); }
constexpr int Sub(int a, int b) { return Clamp(std::int64_t{a} - b); }

}  // namespace saturating
