#pragma once
// carrom-sim plan: the planner's proposals for one opponent turn on a
// layout, in its ranked order, and the one it chose. Throws UsageError for
// a malformed argument or layout.

#include <ostream>
#include <string>
#include <vector>

void RunPlan(const std::vector<std::string>& args, std::ostream& out);
