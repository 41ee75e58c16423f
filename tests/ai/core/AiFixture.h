#pragma once
// A clean process for each opponent test and a few ways to lay out a
// snapshot by hand: the generators read only AI's lists, never the table.

#include <gtest/gtest.h>

#include <vector>

#include "ai/AI.h"
#include "ai/Ball.h"
#include "core/ShareClass.h"
#include "engine/base/ProcessReset.h"

class AiFixture : public ::testing::Test {
 protected:
  void SetUp() override { engine::ResetProcessState(); }
  void TearDown() override { engine::ResetProcessState(); }

  // A piece at a board-local position; indices count up from 1.
  AILogic::BallPtr Piece(BallType type, float x, float y) {
    return AILogic::Ball::AtLocal(type, ++nextIndex_, engine::Vector3(x, y, 0.0f));
  }

  // The board's four pockets and these pieces as the snapshot, in the given mode.
  static void Snapshot(std::vector<AILogic::BallPtr> pieces, Mode mode = Mode::Carrom) {
    ShareClass::mode = mode;
    AILogic::AI::SetSnapshot(std::move(pieces), AILogic::AI::BoardHoles());
  }

 private:
  int nextIndex_ = 0;
};
