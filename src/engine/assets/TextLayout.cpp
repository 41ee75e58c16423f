#include "engine/assets/TextLayout.h"

#include "engine/assets/Utf8.h"

namespace engine {
namespace {

std::string_view TrimTrailingSpaces(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::size_t NextCluster(std::string_view text, std::size_t pos) {
  NextCodePoint(text, pos);
  while (pos < text.size() && ContinuesCluster(text, pos)) NextCodePoint(text, pos);
  return pos;
}

// Cuts a word too wide for a line into pieces that fit, at least one
// cluster per piece so the loop always advances.
void BreakWord(std::string_view word, int wrapWidth, const TextWidth& width, std::vector<std::string>& lines,
               std::string& current) {
  std::size_t start = 0;
  while (start < word.size()) {
    std::size_t end = NextCluster(word, start);
    while (end < word.size()) {
      std::size_t next = NextCluster(word, end);
      if (width(word.substr(start, next - start)) > wrapWidth) break;
      end = next;
    }
    std::string_view piece = word.substr(start, end - start);
    start = end;
    if (start < word.size()) {
      lines.emplace_back(piece);
    } else {
      current = std::string(piece);
    }
  }
}

void WrapParagraph(std::string_view paragraph, int wrapWidth, const TextWidth& width,
                   std::vector<std::string>& lines) {
  std::string current;
  std::size_t pos = 0;
  while (pos < paragraph.size()) {
    // One word with the spaces that follow it.
    std::size_t wordEnd = paragraph.find(' ', pos);
    if (wordEnd == std::string_view::npos) wordEnd = paragraph.size();
    std::size_t tokenEnd = paragraph.find_first_not_of(' ', wordEnd);
    if (tokenEnd == std::string_view::npos) tokenEnd = paragraph.size();
    std::string_view word = paragraph.substr(pos, wordEnd - pos);
    std::string_view token = paragraph.substr(pos, tokenEnd - pos);
    pos = tokenEnd;

    std::string candidate = current + std::string(word);
    if (width(candidate) <= wrapWidth) {
      current += token;
      continue;
    }
    if (!TrimTrailingSpaces(current).empty()) {
      lines.emplace_back(TrimTrailingSpaces(current));
      current.clear();
    }
    if (width(word) <= wrapWidth) {
      current = std::string(token);
    } else {
      BreakWord(word, wrapWidth, width, lines, current);
      current += token.substr(word.size());
    }
  }
  lines.emplace_back(TrimTrailingSpaces(current));
}

}  // namespace

std::vector<std::string> WrapLines(std::string_view text, int wrapWidth, const TextWidth& width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('\n', start);
    std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    if (wrapWidth > 0) {
      WrapParagraph(paragraph, wrapWidth, width, lines);
    } else {
      lines.emplace_back(paragraph);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace engine
