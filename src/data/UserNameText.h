#pragma once
// The rules of the player's display name: at most kMaxLength characters
// (Unicode code points), cut between characters, never inside one, and
// always valid UTF-8. Bytes that are not UTF-8 count as one character per
// broken sequence and become U+FFFD, as the save file would write them.

#include <cstddef>
#include <string>

namespace UserNameText {

// As long as a phone keyboard's name field comfortably shows; the profile
// and the table draw it on one line.
constexpr std::size_t kMaxLength = 20;

std::size_t Length(const std::string& name);
// Valid UTF-8 with each broken sequence as U+FFFD, at most kMaxLength
// characters: the name as it is kept.
std::string Capped(const std::string& name);

}  // namespace UserNameText
