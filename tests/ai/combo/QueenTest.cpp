#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ComboFixture.h"
#include "ai/AI.h"
#include "ai/combo/QueenPath.h"
#include "ai/combo/Scatter.h"

using AILogic::AI;
using AILogic::BallPtr;
using AILogic::GoalPathPtr;
using engine::Vector3;

namespace {

class QueenTest : public ComboFixture {
 protected:
  std::vector<GoalPathPtr> Search(std::vector<BallPtr> pieces, Mode mode) {
    Snapshot(std::move(pieces), mode);
    AILogic::Scatter scatter;
    scatter.QueenSearch();
    return scatter.paths;
  }
};

TEST_F(QueenTest, QueenHitIsProposedWhileTheQueenIsOnTheBoard) {
  struct Case {
    const char* name;
    Mode mode;
    bool withQueen;
    size_t paths;
  };
  const Case cases[] = {
      {"Carrom", Mode::Carrom, true, 1},
      {"Freestyle", Mode::Freestyle, true, 1},
      {"Disc Pool", Mode::DiscPool, true, 0},
      {"queen already pocketed", Mode::Carrom, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<BallPtr> pieces{Piece(BallType::Black, 2.0f, -2.0f)};
    BallPtr queen = Piece(BallType::Queen, 0.0f, 0.0f);
    if (c.withQueen) pieces.push_back(queen);
    const auto paths = Search(pieces, c.mode);
    ASSERT_EQ(paths.size(), c.paths);
    if (c.paths == 0) continue;
    auto path = std::dynamic_pointer_cast<AILogic::QueenPath>(paths[0]);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->type, PathType::Queen);
    // The snapshot's own record, so the decision recognises it as the queen.
    EXPECT_EQ(path->GoalBall(), queen);
    EXPECT_EQ(path->hitPos, queen->local);
    // Before the queen weighting of the decision: a flat 0.5, weighted 0.4.
    path->Evaluate();
    EXPECT_FLOAT_EQ(path->pv, 0.5f);
    EXPECT_FLOAT_EQ(path->PvAngleCoe(), 0.4f);
  }
}

TEST_F(QueenTest, PiecesInFrontOfTheQueenShadowTheBaseline) {
  // A piece 1.75 above the queen: its tangent lines from the queen's centre
  // cross the baseline at ±3.5·0.65/sqrt(1.75² - 0.65²) = ±1.4002.
  auto paths = Search({Piece(BallType::Queen, 0.0f, 0.0f), Piece(BallType::Black, 0.0f, 1.75f)}, Mode::Carrom);
  ASSERT_EQ(paths.size(), 1u);
  const Swing& swing = paths[0]->swing;
  ASSERT_EQ(swing.lines.size(), 2u) << Lines(swing);
  EXPECT_NEAR(swing.lines[0].x2, -1.4002f, 1e-3f);
  EXPECT_NEAR(swing.lines[1].x1, 1.4002f, 1e-3f);
  // The middle is shadowed; both ends are equally near it and the left one came first.
  paths[0]->SetSwingPos();
  EXPECT_NEAR(paths[0]->SwingPosX(), -1.4002f, 1e-3f);

  // A piece touching the queen from above leaves no baseline position, yet
  // the path is still proposed (the decision skips it in scoring).
  paths = Search({Piece(BallType::Queen, 0.0f, 0.0f), Piece(BallType::Black, 0.0f, 0.6f)}, Mode::Carrom);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_TRUE(paths[0]->swing.lines.empty());
  paths[0]->SetSwingPos();
  EXPECT_FLOAT_EQ(paths[0]->SwingPosX(), 0.0f);
}

TEST_F(QueenTest, PlacementTakesTheMiddleOfTheFreeRangeOrTheNearestEnd) {
  struct Case {
    const char* name;
    std::vector<Line> lines;
    float x;
  };
  const Case cases[] = {
      {"whole baseline", {Line(-2.8f, 2.8f)}, 0.0f},
      {"middle inside an interval", {Line(-2.8f, 0.5f), Line(1.0f, 2.0f)}, -0.4f},
      {"middle in a gap: the nearer end", {Line(-2.8f, -1.0f), Line(0.5f, 2.8f)}, 0.5f},
      {"equally near ends: the first", {Line(-2.8f, -1.0f), Line(1.0f, 2.8f)}, -1.0f},
      {"middle exactly at an end", {Line(-2.0f, 0.0f), Line(1.0f, 2.0f)}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AILogic::QueenPath path(Piece(BallType::Queen, 0.0f, 0.0f));
    path.swing.lines = c.lines;
    path.SetSwingPos();
    EXPECT_FLOAT_EQ(path.SwingPosX(), c.x);
  }
}

}  // namespace
