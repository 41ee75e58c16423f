#pragma once
// Strict number parsing for outside text (command lines, scripts, layouts):
// the whole text must be the number, and it must be finite.

#include <charconv>
#include <cmath>
#include <string>

namespace engine {

inline bool ParseFloat(const std::string& text, float& out) {
  try {
    std::size_t used = 0;
    float value = std::stof(text, &used);
    if (used != text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
  } catch (...) {  // std::stof throws on text that is no number or out of range
    return false;
  }
}

inline bool ParseInt(const std::string& text, long long& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace engine
