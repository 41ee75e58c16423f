/*
 * Cuts text at newlines and, when there is a width to keep to, passes each paragraph to
 * WrapGreedy, gathering the lines in order.
 */
#include "engine/assets/TextLayout.h"

#include "engine/node/TextWrap.h"

namespace engine {

std::vector<std::string> WrapLines(std::string_view text, int wrapWidth, const TextWidth& width) {
  std::vector<std::string> lines;
  LineWidth measure = [&width](std::string_view piece) { return static_cast<float>(width(piece)); };
  std::size_t start = 0;
  // Runs once more than there are newlines: without wrapping, "a\n" gives "a" and an empty line.
  while (true) {
    std::size_t end = text.find('\n', start);
    std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    if (wrapWidth > 0) {
      for (auto& line : WrapGreedy(paragraph, static_cast<float>(wrapWidth), measure)) lines.push_back(std::move(line));
    } else {
      lines.emplace_back(paragraph);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace engine
