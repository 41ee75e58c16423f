// Where returned pieces go: the free spot nearest the centre, the fly-in,
// and the queen coming back.

#include "TableFixture.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"

namespace {

using PlacementTest = TableFixture;

// No other piece overlaps the spot (touching is allowed: a spot between two
// pieces touches both).
void ExpectFree(engine::Vector3 spot, const Ball* self) {
  for (const Ball* b : GameLogic::balls)
    if (b != self) {
      EXPECT_GE(engine::Vector3::Distance(b->targetPos(), spot), 0.56f - 1e-4f) << b->index;
    }
}

TEST_F(PlacementTest, FreeCentreIsTakenEvenWithPiecesNearby) {
  board().Init({{BallType::White, {0.57f, 0.0f, 0.0f}}, {BallType::Black, {0.0f, -0.6f, 0.0f}}},
               GameConfig::CuePos);
  EXPECT_EQ(GameLogic::FindCloseCenterPos(), engine::Vector3{});
}

TEST_F(PlacementTest, CrowdedCentreGivesTheNearestFreeSpot) {
  board().Init(GameConfig::CuePos);  // queen in the centre, two rings around it
  const engine::Vector3 spot = GameLogic::FindCloseCenterPos();
  EXPECT_GT(spot.Magnitude(), 1.1f) << "inside the formation nothing is free";
  EXPECT_LT(spot.Magnitude(), 1.8f) << "the spot hugs the formation";
  ExpectFree(spot, nullptr);

  // A lone piece on the centre: the spot touches it on its centre side, here
  // to the left (a piece exactly in the centre has no centre side).
  board().Init({{BallType::White, {0.0f, 0.0f, 0.0f}}}, GameConfig::CuePos);
  const engine::Vector3 beside = GameLogic::FindCloseCenterPos();
  EXPECT_NEAR(beside.x, -0.5824f, 1e-4f);
  EXPECT_NEAR(beside.y, 0.0f, 1e-4f);
}

TEST_F(PlacementTest, ReservedDestinationsCountAsTaken) {
  board().Init({{BallType::White, {3.0f, 3.0f, 0.0f}}}, GameConfig::CuePos);
  GameLogic::balls.front()->_targetPos = {};  // on its way to the centre
  EXPECT_GT(GameLogic::FindCloseCenterPos().Magnitude(), 0.5f);
}

TEST_F(PlacementTest, PiecesReturnedInOneFoulGetTheirOwnSpots) {
  board().Init(GameConfig::CuePos);
  const std::size_t before = GameLogic::balls.size();
  board().ResetNowBall(BallType::White, {4.68f, 5.13f, 0.0f});
  board().ResetNowBall(BallType::Black, {4.68f, 5.13f, 0.0f});
  board().ResetNowBall(BallType::White, {-4.68f, -4.13f, 0.0f});
  ASSERT_EQ(GameLogic::balls.size(), before + 3);
  for (std::size_t i = before; i < GameLogic::balls.size(); ++i) ExpectFree(GameLogic::balls[i]->LocalPosition(), GameLogic::balls[i]);
  EXPECT_EQ(GameLogic::whiteBalls.size(), 12u);  // nine, the queen, two returned
  EXPECT_EQ(GameLogic::blackBalls.size(), 11u);
}

TEST_F(PlacementTest, ReturnedPieceFliesInWithItsColliderOff) {
  board().Init({{BallType::Black, {2.0f, 2.0f, 0.0f}}}, GameConfig::CuePos);
  const engine::Vector3 from = engine::Vector3{4.68f, 4.63f, 0.0f} + ShareClass::BoardOffset;
  board().ResetNowBall(BallType::White, from);
  Ball& back = *GameLogic::balls.back();
  EXPECT_EQ(back.LocalPosition(), engine::Vector3{}) << "the body waits at its spot";
  EXPECT_FALSE(back.ColliderEnabled());
  EXPECT_FALSE(back.sr->GetNode().ActiveSelf()) << "hidden until the fly-in starts";
  RunFrames(0.1);
  EXPECT_TRUE(back.sr->GetNode().ActiveSelf());
  EXPECT_EQ(back.GetNode().SortingOrder(), 3);
  EXPECT_GT(back.GetNode().LocalPosition().Magnitude(), 1.0f) << "the picture is still on its way";
  EXPECT_FALSE(back.ColliderEnabled());
  RunFrames(0.8);
  EXPECT_TRUE(back.ColliderEnabled());
  EXPECT_FALSE(back.GetNode().SortingOrder().has_value());
  EXPECT_NEAR(back.GetNode().LocalPosition().Magnitude(), 0.0f, 1e-5f);
}

TEST_F(PlacementTest, QueenOnTheBoardJumpsAndAPocketedOneComesBackNew) {
  board().Init({{BallType::Queen, {3.0f, -2.0f, 0.0f}}, {BallType::White, {0.0f, 0.0f, 0.0f}}}, GameConfig::CuePos);
  Queen* queen = GameLogic::queen;
  board().ResetQueen({});
  EXPECT_EQ(GameLogic::queen, queen);
  EXPECT_FALSE(queen->Animating()) << "no animation for a queen still on the board";
  EXPECT_GT(queen->LocalPosition().Magnitude(), 0.5f);
  EXPECT_LT(queen->LocalPosition().Magnitude(), 0.6f);

  EventManager::TriggerEvent(table_events::kClearBall, static_cast<Ball*>(queen));
  ASSERT_EQ(GameLogic::queen, nullptr);
  board().ResetQueen({0.0f, 6.0f, 0.0f});
  ASSERT_NE(GameLogic::queen, nullptr);
  EXPECT_NE(GameLogic::queen, queen);
  EXPECT_TRUE(GameLogic::queen->Animating());
  EXPECT_EQ(GameLogic::balls.back(), GameLogic::queen);
  EXPECT_EQ(GameLogic::whiteBalls.back(), GameLogic::queen);
  EXPECT_EQ(GameLogic::blackBalls.back(), GameLogic::queen);
}

}  // namespace
