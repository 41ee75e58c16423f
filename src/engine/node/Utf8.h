#pragma once
// Code-point level edits on UTF-8 strings, for input fields and the
// stand-in text measurer. Bytes that are not valid UTF-8 count as one
// code point each so nothing loops forever on bad input.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Bytes of the code point starting at s[i] (at least 1).
inline std::size_t SequenceLength(std::string_view s, std::size_t i) {
  auto lead = static_cast<unsigned char>(s[i]);
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  if (i + length > s.size()) return 1;
  for (std::size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return length;
}

inline std::size_t CodePointCount(std::string_view s) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size(); i += SequenceLength(s, i)) ++count;
  return count;
}

// The first `count` code points of s.
inline std::string_view Prefix(std::string_view s, std::size_t count) {
  std::size_t i = 0;
  for (; i < s.size() && count > 0; --count) i += SequenceLength(s, i);
  return s.substr(0, i);
}

// Removes the last code point; false when s was empty.
inline bool PopBack(std::string& s) {
  if (s.empty()) return false;
  std::size_t last = 0;
  for (std::size_t i = 0; i < s.size(); i += SequenceLength(s, i)) last = i;
  s.erase(last);
  return true;
}

}  // namespace engine::utf8
