/*
 * Checks how a set of free intervals shrinks as blocked stretches are cut out of it. A Swing
 * starts as the single interval -2.8 to 2.8, each Sub changes its lines in place, and the text and
 * end queries read whatever is left. The parameterised cases set the lines directly to reach one
 * cut at a time; the last test chains cuts on one object.
 */
#include "game/shot/Swing.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

struct SubCase {
  const char* name;
  std::vector<Line> start;
  Line sub;
  std::vector<Line> expected;
};

class SwingSub : public ::testing::TestWithParam<SubCase> {};

TEST_P(SwingSub, LeavesTheFreeParts) {
  const SubCase& c = GetParam();
  Swing swing;
  swing.lines = c.start;
  swing.Sub(c.sub.x1, c.sub.x2);
  EXPECT_EQ(swing.lines, c.expected) << swing.ToString();
}

// Cutting -0.5 to 0.5 out of -2.8 to 2.8 leaves two parts. A cut that only meets an end changes
// nothing, yet a zero-width cut inside an interval still splits it into two parts sharing that
// point.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwingSub,
    ::testing::Values(
        SubCase{"SplitsInTheMiddle", {{-2.8f, 2.8f}}, {-0.5f, 0.5f}, {{-2.8f, -0.5f}, {0.5f, 2.8f}}},
        SubCase{"TrimsTheLeftEnd", {{-2.8f, 2.8f}}, {-4.0f, -1.0f}, {{-1.0f, 2.8f}}},
        SubCase{"TrimsTheRightEnd", {{-2.8f, 2.8f}}, {2.0f, 4.0f}, {{-2.8f, 2.0f}}},
        SubCase{"RemovesACoveredInterval", {{-2.8f, -1.0f}, {1.0f, 2.8f}}, {-3.0f, -1.0f}, {{1.0f, 2.8f}}},
        SubCase{"RemovesEverything", {{-2.8f, 2.8f}}, {-3.0f, 3.0f}, {}},
        SubCase{"ExactEndsRemove", {{-2.8f, 2.8f}}, {-2.8f, 2.8f}, {}},
        SubCase{"TouchingOnTheLeftChangesNothing", {{-1.0f, 1.0f}}, {-2.0f, -1.0f}, {{-1.0f, 1.0f}}},
        SubCase{"TouchingOnTheRightChangesNothing", {{-1.0f, 1.0f}}, {1.0f, 2.0f}, {{-1.0f, 1.0f}}},
        SubCase{"OutsideChangesNothing", {{-1.0f, 1.0f}}, {1.5f, 2.0f}, {{-1.0f, 1.0f}}},
        SubCase{"SpansTwoIntervals", {{-2.8f, -1.0f}, {1.0f, 2.8f}}, {-2.0f, 2.0f}, {{-2.8f, -2.0f}, {2.0f, 2.8f}}},
        SubCase{"ReversedArgumentsAreOrdered", {{-2.8f, 2.8f}}, {0.5f, -0.5f}, {{-2.8f, -0.5f}, {0.5f, 2.8f}}},
        SubCase{"EmptyStaysEmpty", {}, {-1.0f, 1.0f}, {}},
        SubCase{"ZeroWidthSplitsAPoint", {{-2.8f, 2.8f}}, {0.0f, 0.0f}, {{-2.8f, 0.0f}, {0.0f, 2.8f}}}),
    [](const ::testing::TestParamInfo<SubCase>& info) { return std::string(info.param.name); });

TEST(Swing, EndsTextAndCopies) {
  Swing swing;
  EXPECT_EQ(swing.ToString(), "-2.8-2.8 ");
  swing.Sub(-0.5f, 0.5f);
  EXPECT_EQ(swing.ToString(), "-2.8--0.5 0.5-2.8 ");
  EXPECT_FLOAT_EQ(swing.Left(), -2.8f);
  EXPECT_FLOAT_EQ(swing.Right(), 2.8f);

  Swing copy(&swing);
  EXPECT_EQ(copy.lines, swing.lines);
  EXPECT_EQ(Swing(nullptr).lines, Swing().lines);

  swing.Sub(-3.0f, 3.0f);
  EXPECT_EQ(swing.ToString(), "");
  // With nothing left, Left is the largest float and Right the lowest, so Left exceeds Right;
  // callers must expect that inverted range.
  EXPECT_EQ(swing.Left(), std::numeric_limits<float>::max());
  EXPECT_EQ(swing.Right(), -std::numeric_limits<float>::max());
}

}  // namespace
