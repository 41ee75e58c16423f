/*
 * Builds clips by summing shapes into a signal the caller has already sized: no Add function grows
 * it, and whatever would run past its end is dropped. ToIndex turns times in seconds into sample
 * positions. AddTone hands its partials to AddModes one at a time, while AddNoiseBurst filters
 * draws from the caller's generator.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Rises from 0 at t = 0 through 0.5 at half the attack to 1. With an attack of 0 the first test
// already holds, so the division never sees a zero.
double AttackGain(double t, double attack) {
  if (t >= attack) return 1.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
}

}  // namespace

Signal Silence(double seconds) { return Signal(ToIndex(seconds), 0.0); }

std::size_t ToIndex(double seconds) {
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

// Xorshift can never leave a zero state, so seed 0 is swapped for a fixed non-zero constant.
Noise::Noise(std::uint64_t seed) : state_(seed == 0 ? 0x9E3779B97F4A7C15ull : seed) {}

double Noise::Next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  const std::uint64_t bits = (state_ * 0x2545F4914F6CDD1Dull) >> 11;  // 53 bits
  // 53 bits over 2^52 span 0 to just under 2, and subtracting 1 centres them: bits = 0 gives -1,
  // bits = 2^52 gives 0.
  return static_cast<double>(bits) / static_cast<double>(1ull << 52) - 1.0;
}

double Noise::Uniform(double low, double high) { return low + (high - low) * 0.5 * (Next() + 1.0); }

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::LowPass(double hz, double q) {
  const double w = kTwoPi * hz / kSampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::HighPass(double hz, double q) {
  const double w = kTwoPi * hz / kSampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::BandPass(double hz, double q) {
  const double w = kTwoPi * hz / kSampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

double Biquad::Process(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

void Biquad::Apply(Signal& signal) {
  for (double& x : signal) x = Process(x);
}

void AddModes(Signal& signal, double start, std::span<const Mode> modes, double attack) {
  const std::size_t first = ToIndex(start);
  for (const Mode& mode : modes) {
    // Ring until the mode is 80 dB down; past that it is inaudible.
    const std::size_t count = std::min(signal.size() - std::min(first, signal.size()), ToIndex(mode.decay * 9.2));
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      signal[first + i] +=
          mode.amplitude * AttackGain(t, attack) * std::exp(-t / mode.decay) * std::sin(kTwoPi * mode.hz * t);
    }
  }
}

// Each sample written takes one draw from the caller's generator, so adding or lengthening a burst
// changes everything drawn from that generator afterwards.
void AddNoiseBurst(Signal& signal, double start, const Burst& burst, Noise& noise) {
  const std::size_t first = ToIndex(start);
  if (first >= signal.size()) return;
  const std::size_t count = std::min(signal.size() - first, ToIndex(burst.length));
  Biquad high = Biquad::HighPass(burst.lowHz), low = Biquad::LowPass(burst.highHz);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double envelope = 0;
    if (burst.decay > 0) {
      envelope = AttackGain(t, 0.0005) * std::exp(-t / burst.decay);
    } else {
      // A squared half sine: zero at the start, full amplitude at half the length, and no step at
      // either end.
      envelope = std::sin(std::numbers::pi * t / burst.length);
      envelope *= envelope;
    }
    signal[first + i] += burst.amplitude * envelope * low.Process(high.Process(noise.Next()));
  }
}

void AddTone(Signal& signal, double start, const Tone& tone) {
  for (const Partial& partial : tone.partials) {
    const double hz = tone.hz * partial.ratio;
    // For a 1046.5 Hz bell the 8.93 partial lands near 9345 Hz and is skipped, while the 5.40 one
    // at about 5651 Hz stays.
    if (hz > kToneCeilingHz) continue;
    const Mode mode{hz, tone.amplitude * partial.gain, tone.decay * partial.decayScale};
    AddModes(signal, start, std::span(&mode, 1), 0.002);
  }
}

void AddGlide(Signal& signal, double start, const Glide& glide) {
  const std::size_t first = ToIndex(start);
  if (first >= signal.size()) return;
  const std::size_t count = std::min(signal.size() - first, ToIndex(glide.length));
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double hz = glide.fromHz * std::pow(glide.toHz / glide.fromHz, t / glide.length);
    // The phase is summed step by step because the pitch moves; sin(2 pi * hz * t) with a changing
    // hz would sweep at the wrong rate. From 420 to 880 Hz, the halfway pitch is their geometric
    // mean, about 608 Hz.
    phase += kTwoPi * hz / kSampleRate;
    signal[first + i] += glide.amplitude * AttackGain(t, 0.002) * std::exp(-t / glide.decay) * std::sin(phase);
  }
}

}  // namespace soundgen
