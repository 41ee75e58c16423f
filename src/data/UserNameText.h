#pragma once
// The rules of the player's display name: at most kMaxLength characters
// (Unicode code points), cut between characters, never inside one, and
// always valid UTF-8. Bytes that are not UTF-8 count as one character per
// broken sequence and become U+FFFD, as the save file would write them.

#include <cstddef>
#include <string>

namespace UserNameText {

// What a phone game's name field usually allows. It bounds the text the
// screens draw; fitting it into a given box is theirs to do.
constexpr std::size_t kMaxLength = 16;

std::size_t Length(const std::string& name);
// Valid UTF-8 with each broken sequence as U+FFFD, at most kMaxLength
// characters: the name as it is kept.
std::string Capped(const std::string& name);

}  // namespace UserNameText
