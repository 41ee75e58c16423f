#pragma once
// The limiter on the final mix. A break starts several loud clacks within a
// few milliseconds; their sum would go past full scale and clip. The mixer
// works in floating point, so the sum arrives here intact and is bent down
// before it reaches the device:
// - below the knee the mix passes untouched, so single sounds keep their
//   level;
// - above it the level bends smoothly towards the ceiling and never goes
//   past it, however many sounds pile up;
// - the gain follows a peak envelope that rises at once (no look-ahead, so
//   no added latency: the sample that would clip is already turned down) and
//   falls back with an exponential release, so the sounds after a loud burst
//   come back to full level within a fraction of a second.
// Pure arithmetic on interleaved float frames; the audio service runs it in
// the mixer's post-mix callback.

#include <cstddef>

namespace engine {

class PeakLimiter {
 public:
  struct Settings {
    float ceiling = 0.891f;        // −1 dBFS: no output sample goes above it
    float kneeStart = 0.708f;      // −3 dBFS: quieter peaks pass unchanged
    float releaseSeconds = 0.08f;  // the envelope falls by 1/e in this time
  };

  PeakLimiter(int sampleRate, int channels);
  PeakLimiter(int sampleRate, int channels, Settings settings);

  // The output peak for an input peak (both linear, 1 = full scale): the
  // identity up to the knee, then a curve with the same slope there that
  // tends to the ceiling.
  float CurveAt(float peak) const;
  // Limits `count` samples (count / channels frames) in place. A sample that
  // is not a finite number is silenced rather than allowed to poison the
  // envelope.
  void Process(float* samples, std::size_t count);
  // The gain applied to the last frame (1 = untouched).
  float LastGain() const { return lastGain_; }
  void Reset();

 private:
  Settings settings_;
  int channels_;
  float release_;  // per-frame envelope factor
  float envelope_ = 0.0f;
  float lastGain_ = 1.0f;
};

}  // namespace engine
