#pragma once
// carrom-sim shot: one strike on a layout, the physics and the mode's rule
// set run headless to rest, one JSON object out. Throws UsageError for a
// malformed argument or layout.

#include <ostream>
#include <string>
#include <vector>

void RunShot(const std::vector<std::string>& args, std::ostream& out);
