// The final mix's limiter on plain buffers: what passes untouched, what is
// bent below the ceiling, and how soon the level comes back.

#include "engine/audio/PeakLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

constexpr int kRate = 44100;

// A clack: a 2 kHz tone struck at `peak` and dying within about 20 ms, added
// into interleaved stereo frames from `start`.
void AddClack(std::vector<float>& stereo, std::size_t start, float peak) {
  for (std::size_t i = 0; start + i < stereo.size() / 2; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float s = peak * std::exp(-t / 0.006f) * std::cos(2.0f * 3.14159265f * 2000.0f * t);
    stereo[2 * (start + i)] += s;
    stereo[2 * (start + i) + 1] += 0.8f * s;
  }
}

float PeakOf(const std::vector<float>& stereo, std::size_t fromFrame, std::size_t toFrame) {
  float peak = 0.0f;
  for (std::size_t i = 2 * fromFrame; i < 2 * toFrame && i < stereo.size(); ++i) peak = std::max(peak, std::fabs(stereo[i]));
  return peak;
}

TEST(PeakLimiterTest, CurvePassesQuietPeaksAndBendsLoudOnesBelowTheCeiling) {
  const PeakLimiter limiter(kRate, 2);
  const PeakLimiter::Settings settings;
  struct Case {
    float in, low, high;
  };
  const Case cases[] = {
      {0.0f, 0.0f, 0.0f},      {0.3f, 0.3f, 0.3f},   {0.7f, 0.7f, 0.7f},  // up to the knee: unchanged
      {0.8f, 0.76f, 0.8f},     {1.0f, 0.82f, 0.87f},                      // a full-scale peak is eased
      {4.0f, 0.86f, 0.891f},   {1000.0f, 0.88f, 0.891f},                  // any pile-up stays below
  };
  float previous = -1.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    const float out = limiter.CurveAt(c.in);
    EXPECT_GE(out, c.low);
    EXPECT_LE(out, c.high);
    EXPECT_LE(out, settings.ceiling);
    EXPECT_GT(out, previous) << "louder in is louder out";
    previous = out;
  }
  // No kink at the knee: just above it the slope is still about 1.
  const float knee = settings.kneeStart;
  EXPECT_NEAR((limiter.CurveAt(knee + 0.0005f) - limiter.CurveAt(knee)) / 0.0005f, 1.0f, 0.01f);
}

TEST(PeakLimiterTest, ABreakOfStackedClacksIsLoudButNeverPassesTheCeiling) {
  std::vector<float> mix(2 * kRate / 2, 0.0f);  // half a second
  // Eight full-scale clacks within 15 ms, as a break starts them, then a
  // lone soft knock 0.3 s later.
  for (int i = 0; i < 8; ++i) AddClack(mix, static_cast<std::size_t>(i % 4) * 220, 1.0f);
  const std::size_t knock = kRate * 3 / 10;
  AddClack(mix, knock, 0.3f);
  const std::vector<float> dry = mix;

  PeakLimiter limiter(kRate, 2);
  limiter.Process(mix.data(), mix.size());
  const float out = PeakOf(mix, 0, knock);
  EXPECT_GT(PeakOf(dry, 0, knock), 2.0f) << "the fixture does pile up past full scale";
  EXPECT_LE(out, PeakLimiter::Settings{}.ceiling);
  EXPECT_GT(out, 0.8f) << "the break stays loud";
  // The knock after the burst is heard at its own level again.
  EXPECT_NEAR(PeakOf(mix, knock, mix.size() / 2), PeakOf(dry, knock, dry.size() / 2), 1e-4f);
  EXPECT_FLOAT_EQ(limiter.LastGain(), 1.0f);
}

TEST(PeakLimiterTest, QuietMixIsUntouchedAndABrokenSampleIsSilenced) {
  std::vector<float> mix(2 * 4410, 0.0f);
  AddClack(mix, 100, 0.7f);
  const std::vector<float> dry = mix;
  PeakLimiter limiter(kRate, 2);
  limiter.Process(mix.data(), mix.size());
  EXPECT_EQ(mix, dry);

  mix[10] = std::numeric_limits<float>::quiet_NaN();
  mix[11] = std::numeric_limits<float>::infinity();
  limiter.Process(mix.data(), mix.size());
  EXPECT_EQ(mix[10], 0.0f);
  EXPECT_EQ(mix[11], 0.0f);
  EXPECT_EQ(mix[300], dry[300]) << "the envelope is not poisoned";
}

}  // namespace
}  // namespace engine
