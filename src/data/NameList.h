#pragma once
// The opponents' names ("english_name"): one name a line, split at carriage
// returns and line feeds; empty lines are skipped and every other line is a
// name as it stands.

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> ParseNameList(std::string_view text);
