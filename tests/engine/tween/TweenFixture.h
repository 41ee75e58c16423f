#pragma once
// A clean tween manager and a hand-driven clock for every tween test.

#include <gtest/gtest.h>

#include "engine/base/ProcessReset.h"
#include "engine/time/GameClock.h"
#include "engine/tween/TweenManager.h"

namespace engine {

struct TweenFixture : ::testing::Test {
  static constexpr float kFrame = 1.0f / 60.0f;
  GameClock clock;

  TweenFixture() { ResetProcessState(); }
  ~TweenFixture() override { ResetProcessState(); }

  void Frame(float seconds = kFrame) {
    clock.Advance(seconds);
    TweenManager::Instance().Step(clock);
  }
  void Frames(int count, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) Frame(seconds);
  }
};

}  // namespace engine
