#include "data/UserNameText.h"

namespace UserNameText {
namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool InRange(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

// The length of the well-formed UTF-8 character at `at`, or 0 when the bytes
// there do not form one; `broken` then gets the length of the broken
// sequence (its lead and the continuation bytes that fit it), at least 1.
std::size_t CharacterAt(const std::string& text, std::size_t at, std::size_t& broken) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  broken = 1;
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (InRange(lead, 0xC2, 0xDF)) {
    length = 2;
  } else if (InRange(lead, 0xE0, 0xEF)) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (InRange(lead, 0xF0, 0xF4)) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (at + i >= text.size()) return 0;
    const bool fits = i == 1 ? InRange(byte(i), low, high) : InRange(byte(i), 0x80, 0xBF);
    if (!fits) return 0;
    broken = i + 1;
  }
  return length;
}

// Walks the characters of `text`, calling `each(valid, begin, length)`
// until it returns false.
template <class Each>
void ForEachCharacter(const std::string& text, Each each) {
  for (std::size_t at = 0; at < text.size();) {
    std::size_t broken = 1;
    const std::size_t length = CharacterAt(text, at, broken);
    const std::size_t step = length > 0 ? length : broken;
    if (!each(length > 0, at, step)) return;
    at += step;
  }
}

}  // namespace

std::size_t Length(const std::string& name) {
  std::size_t count = 0;
  ForEachCharacter(name, [&](bool, std::size_t, std::size_t) {
    ++count;
    return true;
  });
  return count;
}

std::string Capped(const std::string& name) {
  std::string kept;
  std::size_t count = 0;
  ForEachCharacter(name, [&](bool valid, std::size_t begin, std::size_t length) {
    if (count == kMaxLength) return false;
    if (valid) {
      kept.append(name, begin, length);
    } else {
      kept += kReplacement;
    }
    ++count;
    return true;
  });
  return kept;
}

}  // namespace UserNameText
