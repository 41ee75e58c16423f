#pragma once
// carrom-sim pot: how often the opponent pockets a lone puck with a direct
// shot. Each try is a fresh Carrom board with one black puck at a random
// spot off the baselines (with one piece on the board every line to a
// pocket is clear); the opponent plans one turn and strikes. --shot direct
// strikes the planner's best-ranked direct shot instead of its choice, with
// the same force and clamp; a try without one is not struck and counts in
// "no_direct". Prints {"shot", "tries", "pocketed", "rate" (pocketed /
// tries), "fouls", "chosen": {type: count}} and, with --shot direct,
// "no_direct".
// Throws UsageError for a malformed argument.

#include <ostream>
#include <string>
#include <vector>

void RunPot(const std::vector<std::string>& args, std::ostream& out);
