/*
 * Cuts a text into names in one pass, trimming spaces, tabs, form feeds and vertical tabs from
 * both ends of a piece and keeping order and duplicates.
 */
#include "data/NameList.h"

namespace {

constexpr std::string_view kBlank = " \t\f\v";

void AddTrimmed(std::string_view line, std::vector<std::string>& names) {
  const std::size_t first = line.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return;
  const std::size_t last = line.find_last_not_of(kBlank);
  names.emplace_back(line.substr(first, last - first + 1));
}

}  // namespace

std::vector<std::string> ParseNameList(std::string_view text) {
  std::vector<std::string> names;
  std::size_t start = 0;
  // The <= lets a final empty piece through; "A\r\nB" yields "A", an empty piece that is dropped,
  // then "B".
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    AddTrimmed(text.substr(start, end - start), names);
    start = end + 1;
  }
  return names;
}
