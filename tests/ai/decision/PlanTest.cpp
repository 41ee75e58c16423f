#include <gtest/gtest.h>

#include <vector>

#include "ai/decision/AIPlanner.h"
#include "ai/decision/Decision.h"
#include "data/GameData.h"
#include "DecisionFixture.h"

using AILogic::AI;
using AILogic::AIPlanner;

using AILogic::PlanResult;

namespace {

using PlanTest = DecisionFixture;

TEST_F(PlanTest, LevelNinetyNineTakesTheClearStraightShot) {
  AI::level = 99;
  // From the baseline near x = 1.7 the first puck runs straight into the
  // bottom left pocket; the neighbour beside it, off every line, keeps the
  // spread shots for lonely pieces away.
  Snapshot({Piece(BallType::Black, -3.0f, -2.5f), Piece(BallType::Black, -3.8f, -2.2f)});
  const PlanResult plan = AIPlanner::PlanOnSnapshot(false);
  ASSERT_NE(plan.chosen, nullptr);
  EXPECT_EQ(plan.chosen->type, PathType::Straight);
  EXPECT_EQ(plan.chosen->hole->index, 3);
  EXPECT_EQ(plan.chosen, plan.paths.front());
  EXPECT_GT(plan.chosen->pv, 0.0f);
  EXPECT_EQ(AI::goalPath, plan.chosen);
  EXPECT_FLOAT_EQ(plan.swingPosX, plan.chosen->SwingPosX());
  EXPECT_NEAR(plan.force.dir.Magnitude(), 1.0f, 1e-4);
  EXPECT_LT(plan.force.dir.y, 0.0f);
  EXPECT_EQ(AIPlanner::LastPlan().chosen, plan.chosen);
}

TEST_F(PlanTest, WithoutATargetTheFallbackHitsAnyPiece) {
  AI::level = 50;
  const auto white = Piece(BallType::White, 1.0f, -1.0f);
  Snapshot({white});  // Carrom: no black puck and no queen left to aim at
  const PlanResult plan = AIPlanner::PlanOnSnapshot(false);
  ASSERT_NE(plan.chosen, nullptr);
  EXPECT_EQ(plan.chosen->HitBall(), white);
  EXPECT_GT(AIPlanner::StrikeImpulse(plan).Magnitude(), 0.0f);
  EXPECT_TRUE(AIPlanner::SwingRequest(plan, nullptr).Has("angle2"));
}

// A board a Disc Pool duel kept coming back to, seen from the side to move:
// its lone puck at (3.80, 4.45) is pushed into the top right pocket, the
// striker follows it in, and the penalty and the other side's reply put
// everything back. Played again on the same board, the same push would
// repeat the same turn for ever.
TEST_F(PlanTest, AShotAlreadyPlayedOnTheSameBoardIsNotPlayedAgain) {
  AI::level = 1;
  const auto board = [this](float loneX) {
    return std::vector<AILogic::BallPtr>{
        Piece(BallType::Black, -1.465f, -3.963f), Piece(BallType::Black, 0.784f, -4.506f),
        Piece(BallType::Black, 1.375f, 0.506f),   Piece(BallType::White, 0.677f, -0.070f),
        Piece(BallType::White, 1.637f, -0.205f),  Piece(BallType::Black, 0.669f, -0.753f),
        Piece(BallType::Black, -3.364f, -4.049f), Piece(BallType::Black, 1.337f, -1.308f),
        Piece(BallType::Black, loneX, 4.447f)};
  };
  const auto isThePush = [](const AILogic::GoalPath& path) {
    return path.type == PathType::Scatter && path.HitBall() && path.HitBall()->local.x > 3.0f;
  };

  Snapshot(board(3.8026f), Mode::DiscPool);
  const PlanResult first = AIPlanner::PlanOnSnapshot(false);
  ASSERT_NE(first.chosen, nullptr);
  ASSERT_TRUE(isThePush(*first.chosen));

  // The same board once more: new snapshot records, the lone puck a hair off.
  Snapshot(board(3.8034f), Mode::DiscPool);
  const PlanResult again = AIPlanner::PlanOnSnapshot(false);
  ASSERT_NE(again.chosen, nullptr);
  EXPECT_FALSE(isThePush(*again.chosen));
  EXPECT_GT(again.chosen->pv, 0.0f) << "the next best shot, not a stall";

  // A board that has changed is planned afresh.
  Snapshot(board(3.5f), Mode::DiscPool);
  const PlanResult changed = AIPlanner::PlanOnSnapshot(false);
  ASSERT_NE(changed.chosen, nullptr);
  EXPECT_TRUE(isThePush(*changed.chosen));
}

TEST_F(PlanTest, AnEmptyBoardStillGetsAShot) {
  AI::level = 50;
  Snapshot({});
  const PlanResult plan = AIPlanner::PlanOnSnapshot(false);
  ASSERT_NE(plan.chosen, nullptr);
  EXPECT_FLOAT_EQ(plan.force.magnitude, 1.0f);
  EXPECT_TRUE(AIPlanner::SwingRequest(plan, nullptr).Has("waitTime1"));
}

TEST_F(PlanTest, TheBreakStrikesAtFullPower) {
  AI::level = 1;
  Snapshot({Piece(BallType::Black, 0.0f, 0.5f), Piece(BallType::White, 0.5f, 0.0f)});
  const PlanResult plan = AIPlanner::PlanOnSnapshot(true);
  const float full = GameData::StrikerForce(AI::striker) * 29.0f;
  EXPECT_FLOAT_EQ(plan.force.magnitude, full);
  EXPECT_NEAR(AIPlanner::StrikeImpulse(plan).Magnitude(), full, 1e-3);
  EXPECT_GE(plan.swingPosX, -2.8f);
  EXPECT_LE(plan.swingPosX, 2.8f);
  EXPECT_TRUE(plan.paths.empty());
  const EventArgs request = AIPlanner::SwingRequest(plan, nullptr);
  EXPECT_FLOAT_EQ(request.GetFloat("force2"), 1.0f);
  EXPECT_FALSE(request.Has("x"));
}

TEST_F(PlanTest, OnlyHigherLevelsForeseeTheStrikerFollowingIntoAPocket) {
  // A cut on a puck towards the bottom right pocket: the striker glances
  // off towards the top right pocket, about 2 away, with nothing in its way.
  const auto puck = Piece(BallType::Black, 3.5f, 2.5f);
  for (bool blocker : {false, true}) {
    std::vector<AILogic::BallPtr> pieces{puck};
    if (blocker) pieces.push_back(Piece(BallType::White, 4.3f, 3.9f));
    Snapshot(pieces);
    for (int level : {1, 20, 99}) {
      AI::level = level;
      auto path = std::make_shared<AILogic::GoalPath>(AI::holes[2], puck, puck);
      path->SetSwingPos(0.0f);
      AI::paths = {path};
      AILogic::Decision::TrajectoryPrediction();
      EXPECT_EQ(path->abandon, level == 99 && !blocker) << level << " blocker " << blocker;
    }
  }
}

}  // namespace
