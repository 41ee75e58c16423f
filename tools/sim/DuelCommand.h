#pragma once
// carrom-sim duel: whole matches headless, both sides played by the
// opponent's planner on the real physics and rules. Side A is the bottom
// side; the first mover alternates from A. The seed fixes every match.
// Throws UsageError for a malformed argument.

#include <ostream>
#include <string>
#include <vector>

void RunDuel(const std::vector<std::string>& args, std::ostream& out);
