/*
 * Estimates text extents by counting code points, and holds the pointer that selects the
 * process-wide measurer. Measure splits the text at '\n', adds each paragraph's lines to a running
 * total and keeps the widest, then scales both counts by the font size.
 */
#include "engine/node/TextMeasure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/ProcessReset.h"
#include "engine/node/Utf8.h"

namespace engine {
namespace {

FixedWidthTextMeasurer gFixedWidth;
// Not owned; null selects gFixedWidth.
TextMeasurer* gMeasurer = nullptr;

// Number of wrapped lines and the widest one, in code points, for one
// paragraph (no '\n') at `perLine` code points per line.
void WrapParagraph(std::string_view paragraph, std::size_t perLine, std::size_t& lines, std::size_t& widest) {
  // Consecutive spaces give words of length 0, so each extra space still takes a column.
  std::vector<std::size_t> words;  // code points per word
  std::size_t current = 0;
  for (std::size_t i = 0; i < paragraph.size(); i += utf8::SequenceLength(paragraph, i)) {
    if (paragraph[i] == ' ') {
      words.push_back(current);
      current = 0;
    } else {
      ++current;
    }
  }
  words.push_back(current);
  std::size_t line = 0;
  bool lineEmpty = true;
  ++lines;
  for (std::size_t word : words) {
    std::size_t needed = lineEmpty ? word : line + 1 + word;
    if (needed <= perLine) {
      line = needed;
      lineEmpty = false;
      continue;
    }
    if (!lineEmpty) {
      widest = std::max(widest, line);
      ++lines;
    }
    // perLine must be at least 1 or this never ends. With 5 per line, words of 3 and 12 take lines
    // of 3, 5, 5 and 2.
    while (word > perLine) {  // a word wider than the box breaks inside
      widest = std::max(widest, perLine);
      ++lines;
      word -= perLine;
    }
    line = word;
    lineEmpty = false;
  }
  widest = std::max(widest, line);
}

}  // namespace

Vector2 FixedWidthTextMeasurer::Measure(const std::string& text, const std::string&, float size, float wrapWidth) {
  float advance = kAdvance * size;
  std::size_t perLine = 0;
  if (wrapWidth > 0.0f && advance > 0.0f)
    perLine = std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(wrapWidth / advance + 1e-4f)));
  // At size 32, "ab\nabcd" unwrapped is 4 × 16 = 64 wide and 2 × 38.4 = 76.8 high.
  std::size_t lines = 0, widest = 0;
  std::string_view rest(text);
  while (true) {
    std::size_t newline = rest.find('\n');
    std::string_view paragraph = rest.substr(0, newline);
    if (perLine == 0) {
      ++lines;
      widest = std::max(widest, utf8::CodePointCount(paragraph));
    } else {
      WrapParagraph(paragraph, perLine, lines, widest);
    }
    // Checked after counting, so empty text is one line high and a trailing '\n' adds another.
    if (newline == std::string_view::npos) break;
    rest.remove_prefix(newline + 1);
  }
  return {static_cast<float>(widest) * advance, static_cast<float>(lines) * kLineHeight * size};
}

void SetTextMeasurer(TextMeasurer* measurer) {
  // The static's initializer runs once, so repeated calls register a single reset, which returns
  // to the fixed-width measurer.
  static const bool registered = [] {
    RegisterProcessReset("engine.textmeasurer", [] { gMeasurer = nullptr; });
    return true;
  }();
  (void)registered;
  gMeasurer = measurer;
}

TextMeasurer& CurrentTextMeasurer() { return gMeasurer != nullptr ? *gMeasurer : gFixedWidth; }

}  // namespace engine
