#pragma once
// A clean opponent record and a board of pieces placed by hand for the
// cushion generators.

#include <gtest/gtest.h>

#include <vector>

#include "ai/AI.h"
#include "ai/Ball.h"
#include "core/ShareClass.h"
#include "engine/base/ProcessReset.h"

namespace cushion_test {

// Board-local position and type of one piece; indices are given from 1 in
// list order, as the table numbers its pieces.
struct Piece {
  BallType type;
  float x;
  float y;
};

class CushionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    ShareClass::mode = Mode::Carrom;
    AILogic::AI::level = 50;
  }
  void TearDown() override { engine::ResetProcessState(); }

  // Puts the pieces and the four board pockets into the snapshot.
  static void Board(const std::vector<Piece>& pieces) {
    std::vector<AILogic::BallPtr> balls;
    int index = 1;
    for (const Piece& piece : pieces) {
      balls.push_back(AILogic::Ball::AtLocal(piece.type, index++, {piece.x, piece.y, 0.0f}));
    }
    AILogic::AI::SetSnapshot(std::move(balls), AILogic::AI::BoardHoles());
  }
};

}  // namespace cushion_test
