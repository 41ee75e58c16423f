/*
 * Pins down how candidate shots are ranked: the comparison of two pv values, the sort built on it,
 * the weighting of queen shots and the final choice. The early tests feed bare paths made by
 * PathWorth to the comparison and the sort, while the queen test needs a real snapshot because the
 * weight depends on the pieces on the board. Paths, the chosen goal path and Gap are static state
 * shared with the planner, so a test sets what it relies on before calling Decision.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ai/decision/Decision.h"
#include "DecisionFixture.h"

using AILogic::Decision;
using AILogic::GoalPathPtr;

namespace {

using RankingTest = DecisionFixture;

TEST_F(RankingTest, ComparisonTruncatesThousandths) {
  struct Case {
    float a, b;
    int expected;
  };
  // The expected result is (b - a) * 1000 cut to a whole number: 0.9 against 0.8 gives -100, so a
  // negative result puts the first path ahead.
  const Case cases[] = {
      {0.8004f, 0.8f, 0},   // closer than 0.001: equal
      {0.8f, 0.8004f, 0},   //
      {0.5f, 0.5f, 0},      //
      {0.9f, 0.8f, -100},   // higher first
      {0.8f, 0.9f, 100},    //
      {-0.3f, 0.2f, 500},   // negative values rank below positive ones
      {1000.5f, 0.5f, -1000000},
  };
  for (const Case& c : cases) {
    // The tolerance of 1 absorbs float rounding, which can push a product such as 99.99999 down to
    // 99 when it is truncated.
    EXPECT_NEAR(Decision::ComparePaths(*PathWorth(c.a), *PathWorth(c.b)), c.expected, 1) << c.a << " vs " << c.b;
  }
}

TEST_F(RankingTest, SortNeverBreaksTheComparison) {
  std::vector<GoalPathPtr> paths;
  // Closeness is not transitive here: 0.8 equals 0.8006 and 0.8006 equals 0.8012, yet 0.8012 must
  // come before 0.8.
  for (float pv : {0.3f, 0.8f, 0.8006f, -0.2f, 0.8012f, 0.0f, 1000.1f, 0.8f, 0.3004f, -5.0f}) {
    paths.push_back(PathWorth(pv));
  }
  Decision::SortPaths(paths);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // Every later path is compared, not just the next one, since neighbours that count as equal
    // could hide a wrongly ordered pair further apart.
    for (std::size_t j = i + 1; j < paths.size(); ++j) {
      EXPECT_LE(Decision::ComparePaths(*paths[i], *paths[j]), 0) << paths[i]->pv << " before " << paths[j]->pv;
    }
  }
  EXPECT_FLOAT_EQ(paths.front()->pv, 1000.1f);
  EXPECT_FLOAT_EQ(paths.back()->pv, -5.0f);
}

TEST_F(RankingTest, QueenWeightByRuleSetAndGap) {
  struct Case {
    Mode mode;
    int blackPucks;  // besides the queen
    int whitePucks;
    int gap;
    float pv;
    float expected;
  };
  const Case cases[] = {
      {Mode::Carrom, 2, 0, 0, 0.6f, 0.6f},        // 1 + Gap/2
      {Mode::Carrom, 2, 0, 2, 0.6f, 1.2f},        // leading
      {Mode::Carrom, 2, 0, -2, 0.6f, 0.0f},       // trailing by two: worthless
      {Mode::Carrom, 2, 0, -4, 0.6f, -0.6f},      // trailing more: negative
      {Mode::Carrom, 1, 5, -4, 0.6f, 1000.6f},    // queen and one puck left
      {Mode::Carrom, 0, 0, 0, 0.0f, 1000.0f},     // even an unscored queen path
      {Mode::Freestyle, 3, 3, 0, 0.5f, 0.55f},    //
      {Mode::Freestyle, 3, 3, 0, 200.0f, 250.0f}, //
      {Mode::Freestyle, 1, 0, 0, 0.5f, 1000.5f},  // fewer than 3 pieces on the board
      {Mode::DiscPool, 3, 3, 4, 0.5f, 0.5f},      // unchanged
  };
  for (const Case& c : cases) {
    std::vector<AILogic::BallPtr> pieces{Piece(BallType::Queen, 0.0f, 0.0f)};
    for (int i = 0; i < c.blackPucks; ++i) pieces.push_back(Piece(BallType::Black, -3.0f + i, 1.0f));
    for (int i = 0; i < c.whitePucks; ++i) pieces.push_back(Piece(BallType::White, -3.0f + i, -1.0f));
    Snapshot(pieces, c.mode);
    ShareClass::Gap = c.gap;
    auto path = PathWorth(c.pv);
    path->SetGoalBall(pieces.front());
    // Guards the case itself: the path must count as a queen shot before its weight means
    // anything.
    ASSERT_TRUE(Decision::IsQueenPath(*path));
    Decision::EvaluateQueen(*path);
    EXPECT_NEAR(path->pv, c.expected, 1e-3) << static_cast<int>(c.mode) << " gap " << c.gap;
  }
}

// Neither path is worth more than zero, so no goal path may be chosen. The list starts as -1, 0
// and must end with 0 in front, which shows that it is still ordered when nothing is chosen.
TEST_F(RankingTest, EvaluateChoosesOnlyAPositiveBest) {
  AILogic::AI::paths = {PathWorth(-1.0f), PathWorth(0.0f)};
  AILogic::AI::paths[0]->abandon = true;  // abandoned paths keep their value
  AILogic::AI::paths[1]->swing.lines.clear();  // so do paths with no striker spot
  Decision::Evaluate();
  EXPECT_EQ(AILogic::AI::goalPath, nullptr);
  EXPECT_FLOAT_EQ(AILogic::AI::paths.front()->pv, 0.0f);
}

}  // namespace
