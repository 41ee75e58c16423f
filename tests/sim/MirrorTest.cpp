// The bottom side is planned on the board turned half a turn: the plan must
// be the top side's plan for the turned position, turned back, and the live
// board must come out of it untouched.

#include <gtest/gtest.h>

#include <vector>

#include "MirroredBoard.h"
#include "OpponentTurn.h"
#include "SimTable.h"
#include "game/Ball.h"
#include "game/GameLogic.h"

namespace {

std::vector<BallConfig> Layout(BallType colour, float sign) {
  return {{colour, engine::Vector3{1.2f * sign, -1.4f * sign, 0.0f}},
          {colour, engine::Vector3{-2.0f * sign, 0.8f * sign, 0.0f}},
          {BallType::Queen, engine::Vector3{0.3f * sign, 0.2f * sign, 0.0f}}};
}

TEST(MirroredBoard, TurnsThePiecesAndColoursAndPutsThemBack) {
  const std::vector<BallConfig> layout = Layout(BallType::White, 1.0f);
  SimTable table(Mode::Carrom, false, 1, true, &layout);
  std::vector<engine::Vector3> before;
  for (const Ball* ball : GameLogic::balls) before.push_back(ball->LocalPosition());
  {
    const MirroredBoard mirrored;
    EXPECT_EQ(GameLogic::balls[0]->type, BallType::Black);
    EXPECT_NEAR(GameLogic::balls[0]->LocalPosition().x, -1.2f, 1e-5f);
    EXPECT_NEAR(GameLogic::balls[0]->LocalPosition().y, 1.4f, 1e-5f);
    EXPECT_EQ(GameLogic::queen->type, BallType::Queen);
    // The white pucks (and the queen) are now the planner's own list.
    EXPECT_EQ(GameLogic::blackBalls.size(), 3u);
    EXPECT_EQ(GameLogic::whiteBalls.size(), 1u);
  }
  ASSERT_EQ(GameLogic::balls.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(GameLogic::balls[i]->LocalPosition().x, before[i].x);
    EXPECT_EQ(GameLogic::balls[i]->LocalPosition().y, before[i].y);
  }
  EXPECT_EQ(GameLogic::balls[0]->type, BallType::White);
  EXPECT_EQ(GameLogic::whiteBalls.size(), 3u);
}

// In Freestyle no colour belongs to a side: the bottom side must see the
// pieces with their own colours, as the top side does. Turned colours made
// it read the standard formation with its outer rings exchanged, and the
// top side won six matches in ten at equal levels.
TEST(MirroredBoard, FreestyleTurnsThePiecesButKeepsTheirColours) {
  const std::vector<BallConfig> layout = Layout(BallType::White, 1.0f);
  SimTable table(Mode::Freestyle, false, 1, true, &layout);
  {
    const MirroredBoard mirrored;
    EXPECT_EQ(GameLogic::balls[0]->type, BallType::White);
    EXPECT_NEAR(GameLogic::balls[0]->LocalPosition().x, -1.2f, 1e-5f);
    EXPECT_NEAR(GameLogic::balls[0]->LocalPosition().y, 1.4f, 1e-5f);
    EXPECT_EQ(GameLogic::whiteBalls.size(), 3u);
    EXPECT_EQ(GameLogic::blackBalls.size(), 1u);
  }
  EXPECT_EQ(GameLogic::balls[0]->type, BallType::White);
  EXPECT_EQ(GameLogic::whiteBalls.size(), 3u);
}

TEST(MirroredBoard, TheBottomSidesPlanIsTheTopSidesTurnedBack) {
  PlannedStrike top;
  {
    const std::vector<BallConfig> layout = Layout(BallType::Black, -1.0f);
    SimTable table(Mode::Carrom, false, 9, false, &layout);
    top = PlanStrike(RoleType::AI, 99, false);
  }
  PlannedStrike bottom;
  {
    const std::vector<BallConfig> layout = Layout(BallType::White, 1.0f);
    SimTable table(Mode::Carrom, false, 9, true, &layout);
    bottom = PlanStrike(RoleType::Player, 99, false);
  }
  EXPECT_GT(top.impulse.Magnitude(), 0.0f);
  EXPECT_NEAR(bottom.strikerX, -top.strikerX, 1e-4f);
  // The turned board is the same position only to float rounding (world
  // positions carry the board's offset), which the planner's scoring can
  // feel; a wrong turn (a side or colour not mirrored) is off by far more.
  const engine::Vector2 want = top.impulse * -1.0f;
  const float cosine = (bottom.impulse.x * want.x + bottom.impulse.y * want.y) /
                       (bottom.impulse.Magnitude() * want.Magnitude());
  EXPECT_GT(cosine, 0.9997f);  // within about 1.5 degrees
  EXPECT_NEAR(bottom.impulse.Magnitude(), want.Magnitude(), 0.02f * want.Magnitude());
}

}  // namespace
