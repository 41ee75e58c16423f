#pragma once
// A clean process for each test and a snapshot laid out by hand: the
// combination and spread searches read only AI's lists, never the table.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ai/AI.h"
#include "ai/Ball.h"
#include "ai/Hole.h"
#include "core/ShareClass.h"
#include "engine/base/ProcessReset.h"

class ComboFixture : public ::testing::Test {
 protected:
  void SetUp() override { engine::ResetProcessState(); }
  void TearDown() override { engine::ResetProcessState(); }

  // A piece at a board-local position; indices count up from 1.
  AILogic::BallPtr Piece(BallType type, engine::Vector3 at) {
    return AILogic::Ball::AtLocal(type, ++nextIndex_, engine::Vector3(at.x, at.y, 0.0f));
  }
  AILogic::BallPtr Piece(BallType type, float x, float y) { return Piece(type, engine::Vector3(x, y, 0.0f)); }

  // These pieces as the snapshot, with the board's four pockets unless
  // others are given.
  static void Snapshot(std::vector<AILogic::BallPtr> pieces, Mode mode = Mode::Carrom,
                       std::vector<AILogic::HolePtr> holes = AILogic::AI::BoardHoles()) {
    ShareClass::mode = mode;
    AILogic::AI::SetSnapshot(std::move(pieces), std::move(holes));
  }

  static std::string Lines(const Swing& swing) { return swing.ToString(); }

 private:
  int nextIndex_ = 0;
};
