#include "engine/node/TextWrap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/node/Utf8.h"

namespace engine {
namespace {

constexpr float kNarrowestAdvance = 0.15f;
constexpr float kShortestLine = 0.9f;
// Balanced breaking stops narrowing the limit within this many units.
constexpr float kBalanceTolerance = 0.5f;
// Longer paragraphs keep the greedy lines at the balanced width.
constexpr std::size_t kMostEvenWords = 64;

std::string_view TrimTrailingSpaces(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Cuts a word too wide for a line into pieces that fit, at least one
// cluster per piece so the loop always advances. The last piece starts the
// next line.
void BreakWord(std::string_view word, float limit, const LineWidth& width, std::vector<std::string>& lines,
               std::string& current) {
  std::size_t start = 0;
  while (start < word.size()) {
    std::size_t end = utf8::NextCluster(word, start);
    while (end < word.size()) {
      std::size_t next = utf8::NextCluster(word, end);
      if (width(word.substr(start, next - start)) > limit) break;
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

// The words of a paragraph in `count` lines no wider than `limit` with the
// least sum of squared slack; nothing when there is no such break (or a
// word alone is wider). Widths are added up word by word, which is exact up
// to kerning across a space; the caller checks the lines it keeps.
std::vector<std::string> EvenLines(std::string_view paragraph, std::size_t count, float limit,
                                   const LineWidth& width) {
  std::vector<std::string_view> words;
  for (std::size_t pos = paragraph.find_first_not_of(' '); pos != std::string_view::npos;) {
    std::size_t end = std::min(paragraph.find(' ', pos), paragraph.size());
    words.push_back(paragraph.substr(pos, end - pos));
    pos = paragraph.find_first_not_of(' ', end);
  }
  const std::size_t n = words.size();
  if (n < count || n > kMostEvenWords) return {};
  const float space = width("a a") - 2.0f * width("a");
  std::vector<float> start(n + 1, 0.0f);  // width of the words before i, each with a space after
  for (std::size_t i = 0; i < n; ++i) {
    float w = width(words[i]);
    if (w > limit) return {};
    start[i + 1] = start[i] + w + space;
  }
  auto lineWidth = [&](std::size_t from, std::size_t to) { return start[to] - start[from] - space; };

  // cost[m][j]: the best m lines holding the first j words.
  constexpr float kNone = std::numeric_limits<float>::infinity();
  std::vector<std::vector<float>> cost(count + 1, std::vector<float>(n + 1, kNone));
  std::vector<std::vector<std::size_t>> from(count + 1, std::vector<std::size_t>(n + 1, 0));
  cost[0][0] = 0.0f;
  for (std::size_t m = 1; m <= count; ++m) {
    for (std::size_t j = m; j <= n; ++j) {
      for (std::size_t i = j; i-- > m - 1;) {
        float w = lineWidth(i, j);
        if (w > limit + kBalanceTolerance) break;  // taking in more words only widens it
        if (cost[m - 1][i] == kNone) continue;
        float slack = limit - w;
        float total = cost[m - 1][i] + slack * slack;
        if (total < cost[m][j]) {
          cost[m][j] = total;
          from[m][j] = i;
        }
      }
    }
  }
  if (cost[count][n] == kNone) return {};
  std::vector<std::string> lines(count);
  for (std::size_t m = count, j = n; m > 0; j = from[m][j], --m) {
    std::string line;
    for (std::size_t k = from[m][j]; k < j; ++k) {
      if (!line.empty()) line += ' ';
      line += words[k];
    }
    lines[m - 1] = std::move(line);
  }
  return lines;
}

}  // namespace

std::vector<std::string> WrapGreedy(std::string_view paragraph, float limit, const LineWidth& width) {
  std::vector<std::string> lines;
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

    if (width(current + std::string(word)) <= limit) {
      current += token;
      continue;
    }
    if (!TrimTrailingSpaces(current).empty()) {
      lines.emplace_back(TrimTrailingSpaces(current));
      current.clear();
    }
    if (width(word) <= limit) {
      current = std::string(token);
    } else {
      BreakWord(word, limit, width, lines, current);
      current += token.substr(word.size());
    }
  }
  lines.emplace_back(TrimTrailingSpaces(current));
  return lines;
}

std::vector<std::string> WrapBalanced(std::string_view paragraph, float limit, const LineWidth& width) {
  std::vector<std::string> greedy = WrapGreedy(paragraph, limit, width);
  if (greedy.size() < 2) return greedy;
  // Greedy breaking gives the fewest lines for a limit, and the count only
  // grows as the limit narrows; so the narrowest limit that still gives
  // that count makes the longest line as short as it can be.
  float fits = limit;
  float tooNarrow = 0.0f;
  while (fits - tooNarrow > kBalanceTolerance) {
    float middle = (fits + tooNarrow) * 0.5f;
    if (WrapGreedy(paragraph, middle, width).size() <= greedy.size()) {
      fits = middle;
    } else {
      tooNarrow = middle;
    }
  }
  // A narrower limit could keep the count only by breaking a word, which
  // then reads as two: never below the widest word the limit itself holds.
  float widestWord = 0.0f;
  for (std::string_view rest = paragraph; !rest.empty();) {
    const std::size_t end = rest.find(' ');
    const float wordWidth = width(rest.substr(0, end));
    if (wordWidth <= limit) widestWord = std::max(widestWord, wordWidth);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  fits = std::max(fits, widestWord);
  std::vector<std::string> narrowest = WrapGreedy(paragraph, fits, width);
  // Greedy lines at that limit are full at the top and leave what remains,
  // often one word, to the last. Among the breaks whose longest line is no
  // longer, the one with the most even lines reads best.
  std::vector<std::string> even = EvenLines(paragraph, narrowest.size(), fits, width);
  for (const auto& line : even) {
    if (width(line) > limit) return narrowest;
  }
  return even.empty() ? narrowest : even;
}

std::string CutToWidth(std::string_view text, float limit, const LineWidth& width) {
  if (width(text) <= limit) return std::string(text);
  return EndWithEllipsis(text, limit, width);
}

std::string EndWithEllipsis(std::string_view text, float limit, const LineWidth& width) {
  auto withEllipsis = [&](std::size_t end) {
    return std::string(TrimTrailingSpaces(text.substr(0, end))) + std::string(kEllipsis);
  };
  // Cluster boundaries, so the cut never splits a syllable.
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < text.size();) {
    i = utf8::NextCluster(text, i);
    ends.push_back(i);
  }
  // The longest prefix that fits with the ellipsis; widths grow with length.
  std::size_t low = 0, high = ends.size();  // ends[0, low) fit; ends[high, ...) do not
  while (low < high) {
    std::size_t middle = (low + high) / 2;
    if (width(withEllipsis(ends[middle])) <= limit) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low > 0) return withEllipsis(ends[low - 1]);
  return width(kEllipsis) <= limit ? std::string(kEllipsis) : std::string();
}

std::string_view ShowablePrefix(std::string_view text, float size, float width, float height) {
  if (size <= 0.0f || width <= 0.0f || height <= 0.0f) return text;
  double perLine = std::ceil(width / (kNarrowestAdvance * size)) + 2.0;  // and the line's '\n'
  double lines = std::floor(height / (kShortestLine * size)) + 1.0;
  double cap = perLine * lines;
  // Every code point takes at least a byte, so a text no longer than the
  // cap in bytes is shown whole.
  if (cap >= static_cast<double>(text.size())) return text;
  std::string_view prefix = utf8::Prefix(text, static_cast<std::size_t>(cap));
  // Never end inside a cluster.
  std::size_t end = prefix.size();
  while (end > 0 && utf8::ContinuesCluster(text, end)) {
    do {
      --end;
    } while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
  }
  return text.substr(0, end);
}

}  // namespace engine
