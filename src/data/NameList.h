#pragma once
// The opponents' names ("english_name"): one name a line. Blanks around a
// name are dropped and blank lines skipped, so a stray space or an empty
// last line never becomes an opponent without a name.

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> ParseNameList(std::string_view text);
