#pragma once
// carrom-sim shot: one strike on a layout, the physics and the mode's rule
// set run headless to rest, one JSON object out. Throws UsageError for a
// malformed argument or layout. With --repeat N the same shot runs N times in
// one process (each time from a fresh table, and each must end as the first
// did); the JSON is printed once and the time per shot goes to `timing`.

#include <iostream>
#include <ostream>
#include <string>
#include <vector>

void RunShot(const std::vector<std::string>& args, std::ostream& out, std::ostream& timing = std::cerr);
