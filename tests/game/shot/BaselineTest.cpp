/*
 * Checks where the striker may stand on a baseline that pieces partly block, and which pieces have
 * to leave when no place is free. Revise is given a wanted position and must return the nearest
 * free point or, failing that, the centre. PiecesToClear must return the indices to remove, in
 * order. The expected values rest on one rule: the striker overlaps a piece when their centres are
 * less than 0.65 apart.
 */
#include "game/shot/BaselineGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Vector3;

const Vector3 kLeftDown{-2.8f, -3.5f, 0.0f};
const Vector3 kRightDown{2.8f, -3.5f, 0.0f};
const Vector3 kSegLeft{-7.8f, -3.5f, 0.0f};
const Vector3 kSegRight{7.8f, -3.5f, 0.0f};

std::vector<Vector3> Row(float from, float to, float step, float y = -3.5f) {
  std::vector<Vector3> pieces;
  // The small margin keeps the last piece when repeated adding of step drifts slightly past to.
  for (float x = from; x <= to + 1e-4f; x += step) pieces.push_back({x, y, 0.0f});
  return pieces;
}

struct ReviseCase {
  const char* name;
  std::vector<Vector3> pieces;
  float wantedX;
  float expectedX;
};

class SwingRevise : public ::testing::TestWithParam<ReviseCase> {};

TEST_P(SwingRevise, SnapsToTheNearestFreePoint) {
  const ReviseCase& c = GetParam();
  const Vector3 result = BaselineGeometry::Revise(c.pieces, kLeftDown, kRightDown, {c.wantedX, -3.5f, 0.0f});
  EXPECT_NEAR(result.x, c.expectedX, 1e-4f);
  EXPECT_FLOAT_EQ(result.y, -3.5f);
  EXPECT_FLOAT_EQ(result.z, 0.0f);
}

// Half the stretch of baseline blocked by a piece 0.4 off the line: sqrt(0.4225 - 0.16) is about
// 0.512, so a piece at x = 1 blocks 0.488 to 1.512.
const float kChord = std::sqrt(0.65f * 0.65f - 0.4f * 0.4f);

// A piece on the line blocks 0.65 to each side. From 0.2 the right end is 0.45 away and the left
// 0.85, so the result is 0.65. A piece at 3.3 lies outside the swing but blocks from 2.65 on.
// Pieces 1 apart leave no gap, since a gap needs 1.3.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwingRevise,
    ::testing::Values(
        ReviseCase{"NoPiecesKeepsThePosition", {}, 1.3f, 1.3f},
        ReviseCase{"NoOverlapKeepsThePosition", {{0.0f, -3.5f, 0.0f}}, 1.0f, 1.0f},
        ReviseCase{"CloserRightEnd", {{0.0f, -3.5f, 0.0f}}, 0.2f, 0.65f},
        ReviseCase{"CloserLeftEnd", {{0.0f, -3.5f, 0.0f}}, -0.2f, -0.65f},
        ReviseCase{"TieGoesLeft", {{0.0f, -3.5f, 0.0f}}, 0.0f, -0.65f},
        ReviseCase{"PieceOffTheLineBlocksItsChord", {{1.0f, -3.1f, 0.0f}}, 1.1f, 1.0f + kChord},
        ReviseCase{"PieceBeyondTheEndStillBlocks", {{3.3f, -3.5f, 0.0f}}, 2.8f, 2.65f},
        ReviseCase{"PiecesOnTheOtherSideIgnored", {{0.0f, 3.5f, 0.0f}}, 0.0f, 0.0f},
        ReviseCase{"FullyBlockedGoesToTheCentre", Row(-2.5f, 2.5f, 1.0f), 2.3f, 0.0f}),
    [](const ::testing::TestParamInfo<ReviseCase>& info) { return std::string(info.param.name); });

TEST(SwingRevise, TopBaselineUsesItsOwnHeight) {
  const std::vector<Vector3> pieces{{-1.0f, 3.5f, 0.0f}};
  const Vector3 result =
      BaselineGeometry::Revise(pieces, {-2.8f, 3.5f, 0.0f}, {2.8f, 3.5f, 0.0f}, {-1.1f, 3.5f, 0.0f});
  // The piece blocks -1.65 to -0.35; from -1.1 the left end is 0.55 away and the right 0.75.
  EXPECT_NEAR(result.x, -1.65f, 1e-4f);
  EXPECT_FLOAT_EQ(result.y, 3.5f);
}

TEST(BaselineClearing, KeepsPiecesWhenAnyPointIsFree) {
  std::vector<Vector3> pieces{{0.0f, -3.5f, 0.0f}, {2.0f, -3.3f, 0.0f}, {0.0f, 0.0f, 0.0f}};
  EXPECT_TRUE(BaselineGeometry::PiecesToClear(pieces, {}, kSegLeft, kSegRight).empty());
  // Pieces already leaving are handed back untouched.
  EXPECT_EQ(BaselineGeometry::PiecesToClear(pieces, {2}, kSegLeft, kSegRight), (std::vector<std::size_t>{2}));
  EXPECT_TRUE(BaselineGeometry::PiecesToClear({}, {}, kSegLeft, kSegRight).empty());
}

// Removing index 2 (x = -0.5) leaves neighbours 2 apart, enough for the 1.3 needed. In the tighter
// row, removing index 5 leaves only 1.2, so index 4 goes too and opens 1.8.
TEST(BaselineClearing, MovesTheBlockerNearestTheCentreFirstEarliestOnTies) {
  // 1 unit apart: every point blocked; -0.5 and 0.5 tie, the earlier goes.
  EXPECT_EQ(BaselineGeometry::PiecesToClear(Row(-2.5f, 2.5f, 1.0f), {}, kSegLeft, kSegRight),
            (std::vector<std::size_t>{2}));
  // 0.6 apart: taking the centre piece is not enough, its left neighbour goes next.
  EXPECT_EQ(BaselineGeometry::PiecesToClear(Row(-3.0f, 3.0f, 0.6f), {}, kSegLeft, kSegRight),
            (std::vector<std::size_t>{5, 4}));
}

TEST(BaselineClearing, TopBaselineIgnoresTheBottomOne) {
  std::vector<Vector3> pieces = Row(-2.5f, 2.5f, 1.0f);  // on the bottom baseline
  const std::vector<Vector3> top = Row(-2.5f, 2.5f, 1.0f, 3.5f);
  EXPECT_TRUE(BaselineGeometry::PiecesToClear(pieces, {}, {-7.8f, 3.5f, 0.0f}, {7.8f, 3.5f, 0.0f}).empty());
  // The top row is appended after six bottom pieces, so its piece at x = -0.5 has index 6 + 2 = 8.
  pieces.insert(pieces.end(), top.begin(), top.end());
  EXPECT_EQ(BaselineGeometry::PiecesToClear(pieces, {}, {-7.8f, 3.5f, 0.0f}, {7.8f, 3.5f, 0.0f}),
            (std::vector<std::size_t>{8}));
}

}  // namespace
