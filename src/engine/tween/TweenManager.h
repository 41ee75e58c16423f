#pragma once
// Advances every playing tween once per frame. One per process, like the
// game clock; engine::ResetProcessState() kills every tween (without
// callbacks) and restores the defaults.
//
// Tweens register themselves when created (To, Sequence::Create) and are
// first advanced by the next Step. Finished and killed tweens are dropped at
// the end of the Step. Callbacks may create and kill tweens during a Step.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/time/GameClock.h"

namespace engine {

class Tween;

class TweenManager {
 public:
  static TweenManager& Instance();

  // Advances every tween by the clock's DeltaTime, or its UnscaledDeltaTime
  // for tweens set to ignore the time scale, times TimeScale().
  void Step(const GameClock& clock);
  void Step(float deltaTime, float unscaledDeltaTime);

  // Kills every tween; complete = true jumps each to its end first.
  void KillAll(bool complete = false);
  // Kills the tweens with this id; returns how many.
  int KillById(std::string_view id, bool complete = false);
  // Top-level tweens still active.
  std::size_t Count() const;

  // A factor on every tween's time (1 by default), on top of the clock's scale.
  void SetTimeScale(float scale);
  float TimeScale() const { return timeScale_; }
  // The ease a new value tween gets. OutQuad, as in the tweening library the game was designed against.
  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
  Ease DefaultEase() const { return defaultEase_; }

  // Kills everything without callbacks and restores the defaults.
  void Reset();

  // Called by the factories.
  void Register(std::shared_ptr<Tween> tween);

 private:
  TweenManager() = default;
  void Compact();

  std::vector<std::shared_ptr<Tween>> tweens_;
  int depth_ = 0;  // inside Step or KillAll: removal waits
  float timeScale_ = 1.0f;
  Ease defaultEase_ = Ease::OutQuad;
};

}  // namespace engine
