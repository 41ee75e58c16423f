#pragma once
// The one seeded random source for everything the game draws.
// Same seed, same inputs, same binary: same match.

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }

  void Seed(std::uint64_t seed);

  // Uniform float in [0, 1], both ends included.
  float Value();
  // Uniform float between a and b, both ends included (also when a > b).
  float Range(float a, float b);
  // Uniform integer n with a <= n < b; returns a when b <= a.
  int Range(int a, int b);
  // Raw 64 bits.
  std::uint64_t NextBits();

 private:
  std::uint64_t state_[4] = {};
};

// The process-wide source. Seeded with --seed or from the clock at start-up;
// reset to seed 1 by engine::ResetProcessState().
Random& GameRandom();

}  // namespace engine
