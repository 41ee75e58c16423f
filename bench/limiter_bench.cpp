// The mix limiter on one mixer buffer (1024 stereo frames, 23 ms of sound):
// a quiet mix that passes untouched and a break's pile-up that is limited
// throughout. It runs on the audio thread once per buffer.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/PeakLimiter.h"

namespace {

constexpr int kRate = 44100;
constexpr std::size_t kFrames = 1024;

std::vector<float> Tone(float peak) {
  std::vector<float> buffer(2 * kFrames);
  for (std::size_t i = 0; i < kFrames; ++i) {
    const float s = peak * std::sin(2.0f * 3.14159265f * 1500.0f * static_cast<float>(i) / kRate);
    buffer[2 * i] = s;
    buffer[2 * i + 1] = -s;
  }
  return buffer;
}

void Limit(benchmark::State& state, float peak) {
  const std::vector<float> source = Tone(peak);
  std::vector<float> buffer = source;
  engine::PeakLimiter limiter(kRate, 2);
  for (auto _ : state) {
    buffer = source;  // 8 KB copied: a small part of the figure
    limiter.Process(buffer.data(), buffer.size());
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kFrames));
}

void BM_LimiterQuietBuffer(benchmark::State& state) { Limit(state, 0.4f); }
void BM_LimiterPileUpBuffer(benchmark::State& state) { Limit(state, 3.0f); }

}  // namespace

BENCHMARK(BM_LimiterQuietBuffer);
BENCHMARK(BM_LimiterPileUpBuffer);
