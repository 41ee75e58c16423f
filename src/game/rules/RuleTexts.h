#pragma once
// The message keys of the rule sets: "Foul" carries the key itself (the
// notice localises it and sizes itself by the key's length), "SendMsg" the
// localised text. The English texts live in Localization/English/Rules.json.

namespace rule_texts {
inline constexpr const char* kFoulOpponentLastPuck = "Potting opponent's last puck when Red is still on table is Foul";
inline constexpr const char* kFoulLastPuckBeforeRed = "Potting last puck before potting Red is Foul";
inline constexpr const char* kFoulStriker = "Potting a striker is Foul";
inline constexpr const char* kCoverReminder = "Pot one more puck to cover the Red";
}  // namespace rule_texts
