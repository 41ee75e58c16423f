#include "engine/assets/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/assets/Utf8.h"

namespace engine {
namespace {

// Ten units per code point: enough to see where lines break.
int FixedWidth(std::string_view s) {
  int n = 0;
  for (std::size_t pos = 0; pos < s.size();) {
    NextCodePoint(s, pos);
    ++n;
  }
  return n * 10;
}

TEST(WrapLines, BreaksAtSpacesNewlinesAndInsideLongWords) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* text;
    int wrap;
    Lines lines;
  } cases[] = {
      {"one two three", 0, {"one two three"}},
      {"one two three", 70, {"one two", "three"}},
      {"one two three", 130, {"one two three"}},
      {"one  two", 40, {"one", "two"}},
      {"a\nb c\r\n\nd", 0, {"a", "b c", "", "d"}},
      {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
      {"ab abcdefgh cd", 40, {"ab", "abcd", "efgh", "cd"}},
      {"", 50, {""}},
      // Vowel signs and conjuncts stay with their consonant: कि is two code
      // points, क्ष three, so only whole clusters move to the next line.
      {"किकि", 30, {"कि", "कि"}},
      {"क्षक्ष", 40, {"क्ष", "क्ष"}},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapLines(c.text, c.wrap, FixedWidth), c.lines) << c.text << " @" << c.wrap;
}

TEST(SplitScriptRuns, NeutralsStayInTheSurroundingRun) {
  auto runs = SplitScriptRuns("Level 5: स्तर 5 OK!");
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "Level 5: ");
  EXPECT_EQ(runs[0].script, Script::Latin);
  EXPECT_EQ(runs[1].text, "स्तर 5 ");
  EXPECT_EQ(runs[1].script, Script::Devanagari);
  EXPECT_EQ(runs[2].text, "OK!");
  EXPECT_EQ(SplitScriptRuns("123").size(), 1u);
  EXPECT_TRUE(SplitScriptRuns("").empty());
}

TEST(NextCodePoint, MalformedBytesAdvanceOneByte) {
  std::string text = "a\xC3\xA9\xFF\xE0\xA4";  // a, é, a stray byte, a cut-off sequence
  std::size_t pos = 0;
  std::vector<char32_t> seen;
  while (pos < text.size()) seen.push_back(NextCodePoint(text, pos));
  EXPECT_EQ(seen, (std::vector<char32_t>{U'a', U'é', 0xFFFD, 0xFFFD, 0xFFFD}));
}

}  // namespace
}  // namespace engine
