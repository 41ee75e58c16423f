/*
 * Resets the process-wide state around each test and seeds the game's random generator with a
 * fixed value, so draws from it repeat from run to run. The helpers build pieces, publish them
 * with the board's pockets as the AI snapshot, and make paths that carry just a score.
 */
#pragma once
// A clean process for each decision test, and boards laid out by hand.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ai/AI.h"
#include "ai/Ball.h"
#include "ai/GoalPath.h"
#include "core/ShareClass.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"

class DecisionFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    engine::GameRandom().Seed(7);
  }
  void TearDown() override { engine::ResetProcessState(); }

  // Numbering starts at 1 and runs on through the whole test, even across several snapshots.
  AILogic::BallPtr Piece(BallType type, float x, float y) {
    return AILogic::Ball::AtLocal(type, ++nextIndex_, engine::Vector3(x, y, 0.0f));
  }
  static void Snapshot(std::vector<AILogic::BallPtr> pieces, Mode mode = Mode::Carrom) {
    ShareClass::mode = mode;
    AILogic::AI::SetSnapshot(std::move(pieces), AILogic::AI::BoardHoles());
  }
  static AILogic::GoalPathPtr PathWorth(float pv) {
    auto path = std::make_shared<AILogic::GoalPath>();
    path->pv = pv;
    return path;
  }

 private:
  int nextIndex_ = 0;
};
