#include "engine/scene/FrameLoop.h"

#include "engine/node/SceneTree.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/DeviceClock.h"
#include "engine/tween/TweenManager.h"

namespace engine {

void FrameLoop::Step(float realSeconds) {
  clock_.Advance(realSeconds);
  // A manual device clock (--now, tests) follows real time like the system
  // one, at its own rate (a sped-up run speeds its countdowns up with it).
  // Real time, not game time: a table paused behind a popup stops the game
  // clock, never the device's.
  if (auto* manual = dynamic_cast<ManualDeviceClock*>(&DeviceTime()))
    manual->Advance(static_cast<double>(clock_.UnscaledDeltaTime()) * manual->Rate());

  // Physics runs in fixed steps of game time, however long the frame was.
  physicsAccumulator_ += clock_.DeltaTime();
  while (physicsAccumulator_ >= kFixedStep) {
    tree_.FixedUpdate(kFixedStep);
    physicsAccumulator_ -= kFixedStep;
  }

  tree_.Update(clock_.DeltaTime());
  Behaviour::StepAll(clock_);
  TweenManager::Instance().Step(clock_);
  tree_.ApplyStructuralChanges();
}

}  // namespace engine
