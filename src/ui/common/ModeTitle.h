#pragma once
// The name a player reads for a rule set ("Disc Pool", "डिस्क पूल"), as
// Home's buttons show it. `ModeName` is the identifier the analytics events
// and the command lines write; it never reaches the screen.

#include <string>

#include "core/GameTypes.h"

namespace mode_title {

// The localisation key of the rule set's name.
const char* Key(Mode mode);
// The rule set's name in the language that is on.
std::string Text(Mode mode);

}  // namespace mode_title
