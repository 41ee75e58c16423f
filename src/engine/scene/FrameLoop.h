#pragma once
// One frame of the game without a window: the clock advances, fixed physics
// steps run for the game time the frame covers, then one Update of the
// tree, the routines of every behaviour and the tweens, and finally the
// structural changes. The app adds input before and drawing after; scene
// tests drive this directly with a fake clock.

#include "engine/time/GameClock.h"

namespace engine {

class SceneTree;
class DeviceClock;

class FrameLoop {
 public:
  // Seconds of game time per physics step.
  static constexpr float kFixedStep = 0.02f;

  FrameLoop(SceneTree& tree, GameClock& clock) : tree_(tree), clock_(clock) {}

  // Everything of one frame of realSeconds up to (not including) drawing.
  void Step(float realSeconds);
  SceneTree& Tree() { return tree_; }
  GameClock& Clock() { return clock_; }

 private:
  SceneTree& tree_;
  GameClock& clock_;
  float physicsAccumulator_ = 0.0f;
};

}  // namespace engine
