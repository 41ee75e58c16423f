/*
 * Tests how text is made to fit a box, from the line breaker up to a label in the scene tree.
 * FitText tries smaller sizes and line breaks, and cuts with an ellipsis when even the smallest
 * size is too big. A fixed-width measurer makes each outcome computable by hand and records how
 * much text was examined. The last tests check that a label hands the fitted result to the draw
 * list, refits when its text or box changes, and never passes on huge strings whole.
 */
#include "engine/node/TextFit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/node/SceneTree.h"
#include "engine/node/Text.h"
#include "engine/node/TextMeasure.h"
#include "engine/node/TextWrap.h"
#include "engine/node/Utf8.h"

namespace engine {
namespace {

// The fixed-width stand-in (half the size per code point, lines 1.2 × the
// size), noting the longest text it was asked to measure.
class CountingMeasurer : public TextMeasurer {
 public:
  // Keeps the maximum rather than the last length, because one fit measures many candidates and a
  // single overlong one should show.
  Vector2 Measure(const std::string& text, const std::string& font, float size, float wrapWidth) override {
    longest = std::max(longest, utf8::CodePointCount(text));
    return fixed_.Measure(text, font, size, wrapWidth);
  }
  std::size_t longest = 0;

 private:
  FixedWidthTextMeasurer fixed_;
};

// Widths are code points × size / 2. "Pot the Red" has 11, so 37 gives 203.5 and 36 gives 198, the
// first whole size within 200. The broken "aaaa bbbb" case is limited by height instead: two lines
// at 25 take exactly 60, at 26 they take 62.4. The 43-point sentence needs 301 at 14 but 279.5 at
// 13.
TEST(FitText, ShrinksThenWrapsInBalancedLinesThenCutsWithAnEllipsis) {
  const std::string sentence = "Pot the Red then cover it with another puck";  // 43 code points
  struct Case {
    const char* what;
    std::string text;
    float size, minSize;
    Vector2 box;
    bool multiLine;
    float fittedSize;
    std::string fittedText;
    bool shortened;
  } cases[] = {
      {"fits as it is", "Play", 40, 24, {200, 60}, false, 40, "Play", false},
      {"shrinks on one line", "Pot the Red", 40, 24, {200, 60}, false, 36, "Pot the Red", false},
      {"at the minimum a single line breaks", "aaaa bbbb cccc", 30, 24, {120, 60}, false, 25,
       "aaaa bbbb\ncccc", false},
      // Greedy breaking at this width leaves "another puck" alone (30 + 12).
      {"a label made for lines takes them before it shrinks", sentence, 20, 12, {300, 60}, true, 20,
       "Pot the Red then cover\nit with another puck", false},
      {"a single-line label shrinks first", sentence, 20, 12, {300, 60}, false, 13, sentence, false},
      {"the minimum never exceeds the label's size", "Pot the Red", 20, 24, {100, 60}, false, 20,
       "Pot the\nRed", false},
      {"what no size can hold ends in an ellipsis", "one two three four five six", 20, 20, {100, 30}, true, 20,
       "one two\u2026", true},
      {"the cut keeps whole syllables", "किकिकिकि", 10, 10, {30, 15}, false, 10, "किकि\u2026", true},
      {"own line breaks are kept", "Game\nOver", 40, 24, {200, 100}, false, 40, "Game\nOver", false},
      {"empty", "", 40, 24, {200, 60}, false, 40, "", false},
      {"no box to fit into", "Play", 40, 24, {0, 0}, false, 40, "Play", false},
  };
  // For the cuts, the ellipsis counts as one code point. "one two" with it is 80 wide in a box of
  // 100, while adding "three" would make 140. In the syllable case five code points plus the
  // ellipsis would be exactly 30 wide, but would part a consonant from its vowel sign, so four are
  // kept.
  for (const auto& c : cases) {
    CountingMeasurer measurer;
    FittedText fitted = FitText({c.text, "", c.size, c.minSize, c.box, c.multiLine}, measurer);
    EXPECT_EQ(fitted.size, c.fittedSize) << c.what;
    EXPECT_EQ(fitted.text, c.fittedText) << c.what;
    EXPECT_EQ(fitted.shortened, c.shortened) << c.what;
    // The empty case is checked for size and text only, not for its extent.
    if (c.text.empty()) continue;
    EXPECT_EQ(fitted.extent, measurer.Measure(fitted.text, "", fitted.size, 0)) << c.what;
    // A box without width means there is nothing to fit into, so the text is left as it is and
    // containment is not asked.
    if (c.box.x > 0) {
      EXPECT_TRUE(fitted.FitsIn(c.box)) << c.what;
    }
  }
}

TEST(FitText, AHugeTextIsMeasuredOnlyAsFarAsTheBoxCanShow) {
  // One text has no place to break and the other has a space after each word, so both ways of
  // cutting are tried.
  for (const std::string& text : {std::string(1'000'000, 'x'), [] {
         std::string words;
         while (words.size() < 1'000'000) words += "Guest ";
         return words;
       }()}) {
    CountingMeasurer measurer;
    FittedText fitted = FitText({text, "", 40, 24, {320, 56}, false}, measurer);
    EXPECT_TRUE(fitted.shortened);
    EXPECT_TRUE(fitted.FitsIn({320, 56}));
    EXPECT_TRUE(fitted.text.ends_with(kEllipsis));
    // At size 24 a line holds 26 code points and the box has room for one line, so 400 leaves
    // ample slack while still catching a scan of the whole text.
    EXPECT_LT(measurer.longest, 400u) << "measured far beyond what a 320 × 56 box can show";
  }
}

TEST(WrapBalanced, MakesTheLongestLineShortestWithTheFewestLines) {
  LineWidth width = [](std::string_view s) { return static_cast<float>(utf8::CodePointCount(s)); };
  using Lines = std::vector<std::string>;
  // Greedy filling reaches 38 of the 40 allowed and strands the last word. Balancing keeps two
  // lines but brings the longest down to 22.
  EXPECT_EQ(WrapGreedy("Pot the Red then cover it with another puck", 40, width),
            (Lines{"Pot the Red then cover it with another", "puck"}));
  EXPECT_EQ(WrapBalanced("Pot the Red then cover it with another puck", 40, width),
            (Lines{"Pot the Red then cover", "it with another puck"}));
  // As long a longest line, but no word left alone at the end.
  EXPECT_EQ(WrapBalanced("one two three four five six seven", 14, width),
            (Lines{"one two three", "four five", "six seven"}));
  EXPECT_EQ(WrapBalanced("short", 40, width), (Lines{"short"}));
  // A word wider than the limit is the one case where breaking inside a word is allowed.
  EXPECT_EQ(WrapBalanced("abcdefghij", 4, width), (Lines{"abcd", "efgh", "ij"}));
  // Two lines either way, but a narrower limit would keep two only by
  // breaking the long word ("Abcdefg" / "hij kl"): a word the limit holds stays whole.
  EXPECT_EQ(WrapBalanced("Abcdefghij kl", 12, width), (Lines{"Abcdefghij", "kl"}));
}

class FittingLabel : public ::testing::Test {
 protected:
  DrawText Drawn() {
    DrawList list;
    tree.BuildDrawList(list);
    EXPECT_EQ(list.commands.size(), 1u);
    // Returns a copy because the list is local. at() throws on an empty list, where plain indexing
    // would be undefined after the non-fatal check above.
    return std::get<DrawText>(list.commands.at(0));
  }
  SceneTree tree;
  // These two initialisers use the tree, so they must stay declared after it: members are
  // initialised in declaration order.
  Node& node = tree.PersistentRoot().AddChild("Label");
  Text& text = node.AddComponent<Text>("Pot the Red then cover it with another puck");
};

TEST_F(FittingLabel, DrawsItsFittedLinesAndFitsAgainWhenTextOrBoxChange) {
  node.SetSize({300, 60});
  text.SetFontSize(20);
  text.SetWrap(true);
  DrawText plain = Drawn();
  EXPECT_EQ(plain.text, text.String()) << "without Fit the renderer wraps";
  EXPECT_TRUE(plain.wrap);

  text.SetFit(true);
  DrawText fitted = Drawn();
  EXPECT_EQ(fitted.text, "Pot the Red then cover\nit with another puck");
  EXPECT_FALSE(fitted.wrap) << "the lines are already broken";
  EXPECT_EQ(fitted.size, 20);

  // At 20 the sentence is 430 wide and now fits on one line, so the earlier line break has to
  // disappear.
  node.SetSize({600, 60});
  EXPECT_EQ(Drawn().text, text.String());
  text.SetText("You won the match and took every coin of the pot");  // 48 code points, 480 wide at 20
  text.SetMinFontSize(10);
  node.SetSize({300, 30});
  // Size 13 fails both ways: one line is 312 wide and two lines are 31.2 high. At 12 one line is
  // 288 wide.
  EXPECT_EQ(Drawn().size, 12) << "one line at 12.5 would be 300 wide; sizes are whole";
  text.SetMinFontSize(16);
  DrawText cut = Drawn();
  EXPECT_EQ(cut.size, 16);
  EXPECT_TRUE(cut.text.ends_with(kEllipsis));
}

TEST_F(FittingLabel, AHugeTextIsHandedOnOnlyAsFarAsItCanShow) {
  node.SetSize({320, 56});
  text.SetFontSize(40);
  text.SetText(std::string(1'000'000, 'x'));
  EXPECT_LT(Drawn().text.size(), 20'000u) << "a plain label: no further than the canvas";
  text.SetFit(true);
  EXPECT_LT(Drawn().text.size(), 400u) << "a fitting label: no further than its box";
}

}  // namespace
}  // namespace engine
