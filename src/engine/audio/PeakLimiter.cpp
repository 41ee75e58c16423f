#include "engine/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float ToDb(float linear) { return 20.0f * std::log10(linear); }
float FromDb(float db) { return std::pow(10.0f, db / 20.0f); }

}  // namespace

PeakLimiter::PeakLimiter(int sampleRate, int channels) : PeakLimiter(sampleRate, channels, Settings{}) {}

PeakLimiter::PeakLimiter(int sampleRate, int channels, Settings settings)
    : settings_(settings), channels_(std::max(1, channels)) {
  settings_.ceiling = std::clamp(settings_.ceiling, 1e-3f, 1.0f);
  settings_.kneeStart = std::clamp(settings_.kneeStart, 1e-4f, settings_.ceiling * 0.999f);
  const float frames = std::max(1.0f, settings_.releaseSeconds * static_cast<float>(std::max(1, sampleRate)));
  release_ = std::exp(-1.0f / frames);
}

float PeakLimiter::CurveAt(float peak) const {
  if (!(peak > settings_.kneeStart)) return peak;
  // In decibels: out = C − D·e^(−(in − K)/D) with D = C − K, whose slope at
  // the knee K is 1 and which tends to the ceiling C from below.
  const float knee = ToDb(settings_.kneeStart);
  const float span = ToDb(settings_.ceiling) - knee;
  const float in = ToDb(peak);
  return FromDb(ToDb(settings_.ceiling) - span * std::exp(-(in - knee) / span));
}

void PeakLimiter::Process(float* samples, std::size_t count) {
  const std::size_t channels = static_cast<std::size_t>(channels_);
  for (std::size_t frame = 0; frame + channels <= count; frame += channels) {
    float peak = 0.0f;
    for (std::size_t c = 0; c < channels; ++c) {
      float& s = samples[frame + c];
      if (!std::isfinite(s)) s = 0.0f;
      peak = std::max(peak, std::fabs(s));
    }
    envelope_ = std::max(peak, envelope_ * release_);
    // The envelope is never below this frame's peak, so the frame leaves at
    // most at CurveAt(envelope), below the ceiling.
    lastGain_ = envelope_ > settings_.kneeStart ? CurveAt(envelope_) / envelope_ : 1.0f;
    if (lastGain_ != 1.0f)
      for (std::size_t c = 0; c < channels; ++c) samples[frame + c] *= lastGain_;
  }
}

void PeakLimiter::Reset() {
  envelope_ = 0.0f;
  lastGain_ = 1.0f;
}

}  // namespace engine
