// The headless table the simulator plays on.

#include <gtest/gtest.h>

#include <vector>

#include "SimTable.h"
#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "game/Ball.h"
#include "game/GameLogic.h"
#include "game/TableEvents.h"

namespace {

// A penalty's returned piece flies in with its body off; if the next strike
// came before it landed, the striker would pass through it and the board
// would never change again.
TEST(SimTable, PiecesAPenaltyReturnsHaveLandedBeforeTheNextStrike) {
  const std::vector<BallConfig> layout = {{BallType::White, engine::Vector3{2.0f, 1.0f, 0.0f}}};
  SimTable table(Mode::Carrom, false, 1, true, &layout);
  EventManager::TriggerEvent(table_events::kResetBall, BallType::White,
                             engine::Vector3{-4.68f, -4.63f, 0.0f} + ShareClass::BoardOffset);
  ASSERT_EQ(GameLogic::balls.size(), 2u);
  ASSERT_TRUE(GameLogic::balls.back()->Animating());

  table.PrepareTurn();
  table.Strike(0.0f, engine::Vector2{0.0f, 0.0f});
  for (const Ball* ball : GameLogic::balls) {
    EXPECT_FALSE(ball->Animating());
    EXPECT_TRUE(ball->ColliderEnabled());
  }
}

}  // namespace
