#pragma once
// Seconds of game time. The main loop advances it once per frame; every
// routine, tween and deferred call of that frame reads the same values.
// Tests own one and advance it by hand.

#include <cstdint>

namespace engine {

class GameClock {
 public:
  // Seconds of scaled game time since the clock started.
  double Time() const { return time_; }
  // Scaled seconds the current frame advanced.
  float DeltaTime() const { return deltaTime_; }
  // Real seconds since start, ignoring the time scale.
  double UnscaledTime() const { return unscaledTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Frames begun since start.
  std::uint64_t FrameCount() const { return frameCount_; }

  float TimeScale() const { return timeScale_; }
  // Negative scales are treated as 0 (time stands still).
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

  // Begins a frame that lasted realSeconds of real time.
  void Advance(float realSeconds);

  void Reset();

 private:
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  std::uint64_t frameCount_ = 0;
};

// The process-wide game clock that the main loop drives.
GameClock& GameTime();

}  // namespace engine
