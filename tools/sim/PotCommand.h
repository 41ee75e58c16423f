#pragma once
// carrom-sim pot: how often the opponent pockets a lone puck with a direct
// shot. Each try is a fresh Carrom board with one black puck at a random
// spot off the baselines (with one piece on the board every line to a
// pocket is clear); the opponent plans one turn and strikes. Prints
// {"tries", "pocketed", "rate", "fouls", "chosen": {type: count}}.
// Throws UsageError for a malformed argument.

#include <ostream>
#include <string>
#include <vector>

void RunPot(const std::vector<std::string>& args, std::ostream& out);
