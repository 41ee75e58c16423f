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

// The code point at s[i] (s[i] itself, as a byte value, when it starts no
// valid sequence).
inline char32_t Decode(std::string_view s, std::size_t i) {
  std::size_t length = SequenceLength(s, i);
  auto lead = static_cast<unsigned char>(s[i]);
  if (length == 1) return lead;
  char32_t c = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return c;
}

// Marks that belong to the Devanagari letter before them: vowel signs, the
// nasal marks, nukta, virama, and the zero-width (non-)joiners.
inline bool IsDevanagariMark(char32_t c) {
  return (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F && c != 0x093D) ||
         (c >= 0x0951 && c <= 0x0957) || c == 0x0962 || c == 0x0963 || c == 0x200C || c == 0x200D;
}

// True when cutting s before byte `i` would split a cluster (a vowel sign
// after its consonant, a conjunct after a virama): a cut text must never
// leave a sign with nothing to sit on.
inline bool ContinuesCluster(std::string_view s, std::size_t i) {
  if (i == 0 || i >= s.size()) return false;
  if (IsDevanagariMark(Decode(s, i))) return true;
  std::size_t start = i - 1;
  while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
  char32_t previous = Decode(s, start);
  return previous == 0x094D || previous == 0x200D;
}

// Byte offset of the next cluster boundary after `i`.
inline std::size_t NextCluster(std::string_view s, std::size_t i) {
  i += SequenceLength(s, i);
  while (i < s.size() && ContinuesCluster(s, i)) i += SequenceLength(s, i);
  return i;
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
