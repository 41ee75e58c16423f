/*
 * Checks the lists that the opponent's generators read, first from hand-laid pieces and then from
 * a live table. Pieces go in through Snapshot or TakeSnapshot, which fill AI's static lists and
 * cut the stretches blocked by pieces out of the static swing template that new paths start from.
 * All of this is process-wide state, so the fixture resets it around each test. The mode has to be
 * set before a snapshot is taken, because it decides which pieces go into the colour lists.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ai/AI.h"
#include "ai/GoalPath.h"
#include "AiFixture.h"
#include "engine/node/SceneTree.h"
#include "game/GameLogic.h"
#include "game/table/TableBoard.h"

using AILogic::AI;
using AILogic::BallPtr;

namespace {

// Keeps the list's order, so comparing the result checks the sequence as well as the membership.
std::vector<int> Indices(const std::vector<BallPtr>& list) {
  std::vector<int> result;
  for (const BallPtr& ball : list) result.push_back(ball->index);
  return result;
}

using SnapshotTest = AiFixture;

TEST_F(SnapshotTest, ColourListsFollowTheRuleSet) {
  struct Case {
    Mode mode;
    std::vector<int> black;
    std::vector<int> white;
  };
  // Outside Freestyle the queen, index 3, counts for both colours and keeps its place in table
  // order: black gets 2, 3, 5 and not 2, 5, 3.
  const Case cases[] = {
      {Mode::Carrom, {2, 3, 5}, {1, 3, 4}},
      {Mode::DiscPool, {2, 3, 5}, {1, 3, 4}},
      {Mode::Freestyle, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ModeName(c.mode));
    // Indices are given by hand because Piece() keeps counting within a test, so the second mode
    // would start at 6.
    std::vector<BallPtr> pieces = {AILogic::Ball::AtLocal(BallType::White, 1, {-1, 0}),
                                   AILogic::Ball::AtLocal(BallType::Black, 2, {1, 0}),
                                   AILogic::Ball::AtLocal(BallType::Queen, 3, {0, 0}),
                                   AILogic::Ball::AtLocal(BallType::White, 4, {0, 1}),
                                   AILogic::Ball::AtLocal(BallType::Black, 5, {0, -1})};
    Snapshot(pieces, c.mode);
    EXPECT_EQ(Indices(AI::balls), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Indices(AI::blackBalls), c.black);
    EXPECT_EQ(Indices(AI::whiteBalls), c.white);
    // The colour lists share the pieces of `balls`: a generator tells a
    // target from its blockers by identity.
    EXPECT_EQ(AI::blackBalls.front(), AI::balls[c.mode == Mode::Freestyle ? 0 : 1]);
  }
}

TEST_F(SnapshotTest, TemplateLosesTheStretchNearEachPiece) {
  struct Case {
    const char* name;
    engine::Vector3 piece;
    std::vector<Line> lines;
  };
  // A piece blocks the baseline, y = 3.5, wherever a striker centre would be closer than 0.65. At
  // (0, 4) it is 0.5 away, so the half width is sqrt(0.65² - 0.5²) = 0.41533.
  const Case cases[] = {
      {"on the baseline", {1.0f, 3.5f}, {Line(-2.8f, 0.35f), Line(1.65f, 2.8f)}},
      {"above it", {0.0f, 4.0f}, {Line(-2.8f, -0.41533f), Line(0.41533f, 2.8f)}},
      // The cut reaches past the baseline's end, so only the inner part shows.
      {"beyond the right end", {3.2f, 3.5f}, {Line(-2.8f, 2.55f)}},
      {"far away", {0.0f, 0.0f}, {Line(-2.8f, 2.8f)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each snapshot rebuilds the template from the full baseline; otherwise the last case would
    // still show the earlier cuts.
    Snapshot({AILogic::Ball::AtLocal(BallType::Black, 1, c.piece)});
    const auto& lines = AILogic::GoalPath::swingTemplate.lines;
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_NEAR(lines[i].x1, c.lines[i].x1, 1e-4f);
      EXPECT_NEAR(lines[i].x2, c.lines[i].x2, 1e-4f);
    }
  }
}

TEST_F(SnapshotTest, NewPathsCopyTheTemplate) {
  Snapshot({AILogic::Ball::AtLocal(BallType::Black, 1, {1.0f, 3.5f})});
  AILogic::GoalPath path;
  // The template is already split at 0.35 and 1.65, so this only shortens the path's first
  // interval to start at -2 and the count stays at two.
  path.swing.Sub(-2.8f, -2.0f);
  EXPECT_EQ(AILogic::GoalPath::swingTemplate.lines.front().x1, -2.8f);
  EXPECT_EQ(path.swing.lines.size(), 2u);
}

TEST_F(SnapshotTest, ResetEmptiesTheRecord) {
  // The piece sits on the baseline so that the template is really cut before the reset has to
  // restore it.
  Snapshot({Piece(BallType::Black, 1.0f, 3.5f)});
  AI::level = 40;
  AI::paths.push_back(std::make_shared<AILogic::GoalPath>());
  engine::ResetProcessState();
  EXPECT_TRUE(AI::balls.empty());
  EXPECT_TRUE(AI::holes.empty());
  EXPECT_TRUE(AI::paths.empty());
  EXPECT_EQ(AI::level, 0);
  EXPECT_EQ(AILogic::GoalPath::swingTemplate.lines, std::vector<Line>{Line(-2.8f, 2.8f)});
}

// The snapshot of a real table: the live lists' order, types and indices,
// world positions from the board's offset, and copies that stay put.
TEST_F(SnapshotTest, TakesTheLiveTable) {
  TableBoard& board = TableBoard::Create(engine::SceneTree::Instance().PersistentRoot());
  board.Init({{BallType::White, {-1.0f, 0.0f, 0.0f}},
              {BallType::Queen, {0.0f, 0.0f, 0.0f}},
              {BallType::Black, {1.0f, 3.5f, 0.0f}}},
             GameConfig::CuePos);
  ShareClass::mode = Mode::Carrom;
  AI::TakeSnapshot();

  ASSERT_EQ(AI::balls.size(), GameLogic::balls.size());
  for (std::size_t i = 0; i < AI::balls.size(); ++i) {
    const ::Ball& live = *GameLogic::balls[i];
    EXPECT_EQ(AI::balls[i]->type, live.type);
    EXPECT_EQ(AI::balls[i]->index, live.index);
    EXPECT_EQ(AI::balls[i]->local, live.LocalPosition());
    EXPECT_EQ(AI::balls[i]->pos, live.LocalPosition() + ShareClass::BoardOffset);
  }
  ASSERT_EQ(AI::holes.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(AI::holes[i]->index, GameLogic::holes[i]->index);
    EXPECT_NEAR(AI::holes[i]->local.x, ShareClass::HolesPos[i].x, 1e-4f);
    EXPECT_NEAR(AI::holes[i]->local.y, ShareClass::HolesPos[i].y, 1e-4f);
  }
  // The queen plus the one piece of that colour.
  EXPECT_EQ(AI::blackBalls.size(), 2u);
  EXPECT_EQ(AI::whiteBalls.size(), 2u);
  // The black piece on the baseline splits the swing in two.
  EXPECT_EQ(AILogic::GoalPath::swingTemplate.lines.size(), 2u);

  const engine::Vector3 before = AI::balls[0]->local;
  GameLogic::balls[0]->SetLocalPosition({2.0f, 2.0f, 0.0f});
  EXPECT_EQ(AI::balls[0]->local, before);
}

}  // namespace
