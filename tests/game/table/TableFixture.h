#pragma once
// A board under the persistent root of the process's tree, with the
// process state reset before and after, and helpers to run its physics.

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "game/TableEvents.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/SceneTree.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"
#include "game/GameLogic.h"
#include "game/table/TableBoard.h"
#include "game/table/TableWorld.h"

class TableFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    board_ = &TableBoard::Create(engine::SceneTree::Instance().PersistentRoot());
  }
  void TearDown() override { engine::ResetProcessState(); }

  TableBoard& board() { return *board_; }
  TableWorld& world() { return board_->World(); }

  // Physics steps until every piece rests; the simulated seconds it took,
  // or a negative value when they still move after `limit` seconds.
  double RunToRest(double limit = 30.0) {
    const double start = world().Time();
    while (world().Time() - start < limit) {
      world().Step();
      if (GameLogic::IsAllBallStatic()) return world().Time() - start;
    }
    return -1.0;
  }

  // Whole frames on the process clock: deferred calls, tweens and physics.
  void RunFrames(double seconds) {
    const double end = engine::GameTime().Time() + seconds;
    while (engine::GameTime().Time() < end - 1e-9) loop_.Step(1.0f / 60.0f);
  }

  // The striker to move, shown at pos and struck with the game's shot force.
  Striker& Strike(engine::Vector2 pos, engine::Vector2 direction, float power) {
    Striker& cue = *GameLogic::cue;
    cue.GetNode().SetActive(true);
    cue.SetLocalPosition(engine::Vector3(pos, 0.0f));
    cue.AddForce(direction.Normalized() * (29.0f * power));
    return cue;
  }

  TableBoard* board_ = nullptr;
  engine::FrameLoop loop_{engine::SceneTree::Instance(), engine::GameTime()};
};
