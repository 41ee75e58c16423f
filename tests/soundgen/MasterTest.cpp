#include "soundgen/Master.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace soundgen {
namespace {

// The worst input a recipe could hand over: loud, offset, and cut off hard
// at both ends. Mastering must still deliver a clean clip at its level.
TEST(MasterTest, TamesAnOffsetSquareCutOffAtBothEnds) {
  Signal harsh(ToIndex(0.1));
  for (std::size_t i = 0; i < harsh.size(); ++i) harsh[i] = 0.4 + ((i / 50) % 2 == 0 ? 3.0 : -3.0);

  const auto out = Master(harsh, {-6.0});
  ASSERT_EQ(out.size(), harsh.size());
  int peak = 0;
  for (auto s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_NEAR(20 * std::log10(peak / 32767.0), -6.0, 0.01);
  const double mean = std::accumulate(out.begin(), out.end(), 0.0) / static_cast<double>(out.size());
  EXPECT_LT(std::abs(mean), 16.0);
  EXPECT_EQ(out.front(), 0);
  EXPECT_LT(std::abs(out.back()), 100);
}

TEST(MasterTest, RefusesLevelsThatClipAndClipsWithNothingInThem) {
  Signal tone(ToIndex(0.05));
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = std::sin(0.1 * static_cast<double>(i));
  EXPECT_THROW(Master(tone, {-0.5}), std::invalid_argument);
  EXPECT_THROW(Master(Silence(0.05), {}), std::invalid_argument);
  EXPECT_THROW(Master(Signal{}, {}), std::invalid_argument);
  EXPECT_NO_THROW(Master(tone, {kMaxPeakDb}));
}

}  // namespace
}  // namespace soundgen
