/*
 * Checks the curve, polyline, text and list helpers against values worked out by hand.
 * GUIBezierPathTool turns a few anchors into sampled curve points, and path_motion then finds a
 * place along such a polyline by its length. The script_expand checks at the end stand apart from
 * the path ones. The tests share no state, so they can run in any order.
 */
#include "ui/common/GUIBezierPathTool.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/common/PathMotion.h"
#include "ui/common/ScriptExpand.h"

namespace {

using engine::Vector2;

void ExpectNear(Vector2 got, Vector2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
}

TEST(GUIBezierPathTool, ThreeAnchorsGiveTwoSmoothSpansThroughTheMiddleOne) {
  // A (0,0), B (2,2), C (4,0): M1 (1,1), M2 (3,1), r = 1/2, P = (2,1);
  // B's control points (1,2) and (3,2).
  const auto path = GUIBezierPathTool::bezierPathForPoints({{0, 0}, {2, 2}, {4, 0}}, 2);
  // Two spans of two steps give four points, plus the starting anchor.
  ASSERT_EQ(path.size(), 5u);
  ExpectNear(path[0], {0, 0});
  // Span one at t = 1/2: (0,0), (0,0), (1,2), (2,2) -> 0.125 A + 0.375 A + 0.375 (1,2) + 0.125 (2,2).
  ExpectNear(path[1], {0.625f, 1.0f});
  ExpectNear(path[2], {2, 2});
  // Span two mirrors span one: 0.125 (2,2) + 0.375 (3,2) + 0.5 (4,0) = (3.375, 1).
  ExpectNear(path[3], {3.375f, 1.0f});
  ExpectNear(path[4], {4, 0});
}

TEST(GUIBezierPathTool, UnevenNeighboursSplitTheTangentByDistance) {
  // A (0,0), B (1,0), C (1,3): M1 (0.5,0), M2 (1,1.5), r = 1/4,
  // P = (0.625, 0.375); controls B + (M1 - P) = (0.875,-0.375), B + (M2 - P) = (1.375,1.125).
  const auto path = GUIBezierPathTool::bezierPathForPoints({{0, 0}, {1, 0}, {1, 3}}, 1);
  // With one step per span only the anchors come back, so the control points need the finer path
  // below to show.
  ASSERT_EQ(path.size(), 3u);
  ExpectNear(path[1], {1, 0});
  const auto fine = GUIBezierPathTool::bezierPathForPoints({{0, 0}, {1, 0}, {1, 3}}, 2);
  // Second span at t = 1/2: 0.125 B + 0.375 (1.375,1.125) + 0.375 C + 0.125 C.
  ExpectNear(fine[3], {0.125f + 0.515625f + 0.5f, 0.421875f + 1.5f});
}

TEST(GUIBezierPathTool, TwoAnchorsAreAStraightLineAndDegenerateInputsComeBack) {
  const auto line = GUIBezierPathTool::bezierPathForPoints({{0, 0}, {10, 0}}, 10);
  ASSERT_EQ(line.size(), 11u);
  ExpectNear(line[5], {5, 0});
  EXPECT_EQ(GUIBezierPathTool::bezierPathForPoints({{1, 1}}, 10).size(), 1u);
  // Three equal anchors have no length to split by, and zero steps give nothing to divide by; the
  // count of anchors still comes back.
  EXPECT_EQ(GUIBezierPathTool::bezierPathForPoints({{1, 1}, {1, 1}, {1, 1}}, 0).size(), 3u);
}

TEST(PathMotion, PointsAlongThePolylineFollowItsLength) {
  const std::vector<Vector2> path{{0, 0}, {3, 0}, {3, 1}};
  ExpectNear(path_motion::PointAt(path, 0.0f), {0, 0});
  // The path is 3 + 1 = 4 long, so 0.5 lies 2 along the first leg and 0.875 lies half a unit up
  // the second.
  ExpectNear(path_motion::PointAt(path, 0.5f), {2, 0});
  ExpectNear(path_motion::PointAt(path, 0.875f), {3, 0.5f});
  ExpectNear(path_motion::PointAt(path, 1.0f), {3, 1});
  // The bend of a flight lies halfway between the corner and the middle.
  const auto anchors = path_motion::FlightAnchors({0, 0}, {4, 4}, {0, 0});
  // The corner is (4,0) and the middle (2,2), which puts the bend at (3,1).
  ExpectNear(anchors[1], {3, 1});
}

TEST(ScriptExpand, FirstLettersChangeCaseOnlyForLatinLetters) {
  struct Case {
    const char* in;
    const char* upper;
    const char* lower;
  };
  for (const Case c : {Case{"ravi", "Ravi", "ravi"}, Case{"Ravi", "Ravi", "ravi"}, Case{"1ravi", "1ravi", "1ravi"},
                       Case{"  ", "", ""}, Case{"", "", ""}}) {
    EXPECT_EQ(script_expand::TitleToUpper(c.in), c.upper) << c.in;
    EXPECT_EQ(script_expand::UpperToTitle(c.in), c.lower) << c.in;
  }
  std::vector<int> list{1, 2, 3, 4, 5};
  script_expand::Disorganize(list);
  // The order after shuffling is random, so a sorted copy is compared: it shows that no element
  // was lost or doubled.
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(script_expand::GetRandom(std::vector<int>{}), 0);
  EXPECT_EQ(script_expand::GetRandom(std::vector<int>{7}), 7);
}

}  // namespace
