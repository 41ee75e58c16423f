#pragma once
// carrom-sim solo: the opponent alone on a Freestyle board, keeping the
// turn whatever happens, until no piece is left. Throws UsageError for a
// malformed argument.

#include <ostream>
#include <string>
#include <vector>

void RunSolo(const std::vector<std::string>& args, std::ostream& out);
