/*
 * Cuts a text into its non-empty lines; in a CRLF pair the empty piece between the two characters
 * is dropped.
 */
#include "data/NameList.h"

std::vector<std::string> ParseNameList(std::string_view text) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) names.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return names;
}
