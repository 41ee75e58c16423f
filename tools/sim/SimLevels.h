#pragma once
// Reading the opponent's levels and counts from carrom-sim options.

#include <string>

#include "SimArgs.h"

// A level 1..99 given as text; `what` names the option in the error.
int ParseLevel(const std::string& text, const std::string& what);
// --name as a count of at least 1 (required).
int ParseCount(const SimArgs& args, const std::string& name);
