/*
 * Advances scaled and real time together, once per frame, and provides the shared process clock,
 * which a process reset puts back to its initial values, time scale included.
 */
#include "engine/time/GameClock.h"

#include "engine/base/ProcessReset.h"

namespace engine {

void GameClock::Advance(float realSeconds) {
  if (realSeconds < 0.0f) realSeconds = 0.0f;
  unscaledDeltaTime_ = realSeconds;
  // The scale is applied per frame, so changing it never rewrites time already counted.
  deltaTime_ = realSeconds * timeScale_;
  unscaledTime_ += realSeconds;
  time_ += deltaTime_;
  ++frameCount_;
}

void GameClock::Reset() { *this = GameClock(); }

GameClock& GameTime() {
  static GameClock clock;
  static const bool registered = [] {
    RegisterProcessReset("engine.gametime", [] { clock.Reset(); });
    return true;
  }();
  (void)registered;
  return clock;
}

}  // namespace engine
