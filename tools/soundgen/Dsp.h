#pragma once
// The sound generator's building blocks: a deterministic noise source,
// second-order filters and the few sound shapes every clip is made of
// (damped modes, filtered noise bursts, partial sets, glides). Everything
// adds into a mono signal of doubles at kSampleRate; Master.h turns it
// into 16-bit samples.

#include <cstdint>
#include <span>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;
using Signal = std::vector<double>;

Signal Silence(double seconds);
std::size_t ToIndex(double seconds);

// xorshift64*: fixed seeds give the same clip on every build, unlike
// std::uniform_real_distribution whose output the standard leaves open.
class Noise {
 public:
  explicit Noise(std::uint64_t seed);
  double Next();  // uniform in [-1, 1)
  double Uniform(double low, double high);

 private:
  std::uint64_t state_;
};

// RBJ cookbook biquad, direct form I.
class Biquad {
 public:
  static Biquad LowPass(double hz, double q = 0.7071);
  static Biquad HighPass(double hz, double q = 0.7071);
  static Biquad BandPass(double hz, double q);  // 0 dB at the centre

  double Process(double x);
  void Apply(Signal& signal);

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A struck body rings in a few exponentially damped sine modes.
struct Mode {
  double hz;
  double amplitude;
  double decay;  // seconds to fall to 1/e
};
// The attack is a short raised-cosine ramp so even a hard hit starts
// without a step.
void AddModes(Signal& signal, double start, std::span<const Mode> modes, double attack = 0.0006);

// Band-limited noise with an exponential decay: the contact transient of a
// hit, a rattle grain, a swish when the envelope swells instead.
struct Burst {
  double length;
  double amplitude;
  double lowHz;   // high-pass corner
  double highHz;  // low-pass corner
  double decay;   // seconds to 1/e; 0 keeps a hump (sine) envelope over the length
};
void AddNoiseBurst(Signal& signal, double start, const Burst& burst, Noise& noise);

// A pitched tone made of partials at ratios of its fundamental, each with
// its own share of the decay: bells, coins, mallets.
struct Partial {
  double ratio;
  double gain;
  double decayScale;
};
struct Tone {
  double hz;
  double amplitude;
  double decay;
  std::span<const Partial> partials;
};
// Partials above kToneCeilingHz are left out so bright tones stay gentle.
inline constexpr double kToneCeilingHz = 9000.0;
void AddTone(Signal& signal, double start, const Tone& tone);

// A sine whose pitch slides exponentially from one frequency to another
// under a decaying envelope: thuds, bloops.
struct Glide {
  double length;
  double fromHz;
  double toHz;
  double amplitude;
  double decay;
};
void AddGlide(Signal& signal, double start, const Glide& glide);

}  // namespace soundgen
