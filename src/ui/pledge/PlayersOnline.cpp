/*
 * Works out the number of players shown on a stake card. Curve turns a tier and a time of day into
 * a base count by interpolating between table rows, and Draw thins that count by mode, scatters it
 * and makes it even; ForTier chains the two. Row i of the table belongs to kTimeNode[i], so both
 * must change together and the hours must stay ascending.
 */
#include "ui/pledge/PlayersOnline.h"

#include <algorithm>

#include "engine/base/Random.h"

namespace players_online {

// Night is quiet, the evening busiest; the high stakes stay a small club.
const std::array<std::array<int, kTiers>, kHours> kNumOfPlayer = {{
    {800, 600, 600, 500, 300, 300, 100, 50, 20, 20, 10, 10},          // 0:00
    {600, 450, 450, 380, 230, 220, 80, 40, 16, 14, 8, 6},             // 1:00
    {260, 200, 190, 160, 100, 90, 34, 16, 8, 6, 4, 2},                // 4:00
    {300, 230, 220, 180, 110, 100, 38, 18, 9, 7, 4, 3},               // 5:00
    {420, 320, 300, 250, 150, 140, 50, 24, 12, 10, 6, 4},             // 6:00
    {700, 520, 500, 420, 250, 240, 84, 40, 18, 16, 9, 7},             // 8:00
    {900, 680, 660, 560, 330, 320, 110, 56, 24, 22, 12, 10},          // 11:00
    {1200, 900, 880, 740, 440, 420, 150, 74, 32, 28, 16, 12},         // 17:00
    {1500, 1120, 1100, 920, 550, 520, 190, 92, 40, 36, 20, 16},       // 21:00
    {1300, 980, 960, 800, 480, 460, 160, 80, 34, 30, 17, 14},         // 22:00
    {1000, 760, 740, 620, 380, 360, 124, 62, 26, 24, 13, 12},         // 23:00
}};

int TimeKey(int hours, int minutes, int seconds) { return hours * 3600 + minutes * 60 + seconds; }

float Curve(int tier, int timeKey) {
  const auto t = static_cast<std::size_t>(std::clamp(tier, 0, kTiers - 1));
  constexpr int kDay = 86400;
  // Wraps any time into one day, negative ones too: -3600 becomes 82800, which is 23:00.
  const float key = static_cast<float>(((timeKey % kDay) + kDay) % kDay);
  for (int i = 0; i < kHours; ++i) {
    const float from = static_cast<float>(kTimeNode[static_cast<std::size_t>(i)] * 3600);
    const bool last = i + 1 == kHours;
    const float to = last ? static_cast<float>(kDay) : static_cast<float>(kTimeNode[static_cast<std::size_t>(i + 1)] * 3600);
    if (key < to) {
      const float a = static_cast<float>(kNumOfPlayer[static_cast<std::size_t>(i)][t]);
      const float b = static_cast<float>(kNumOfPlayer[last ? 0 : static_cast<std::size_t>(i + 1)][t]);
      // Tier 0 at 2:30 lies half way between 600 at 1:00 and 260 at 4:00, which gives 430. At
      // 23:30 it lies between 1000 and the first row's 800, which gives 900.
      return a + (b - a) * (key - from) / (to - from);
    }
  }
  return static_cast<float>(kNumOfPlayer[0][t]);
}

int Draw(float curveValue, Mode mode, engine::Random& random) {
  int b = static_cast<int>(curveValue);
  if (mode == Mode::Freestyle) b = static_cast<int>(static_cast<float>(b) * random.Range(0.6f, 0.8f));
  if (mode == Mode::DiscPool) b = static_cast<int>(static_cast<float>(b) * random.Range(0.5f, 0.8f));

  int count = 0;
  // A percentage of so small a base would hardly vary, so the count is drawn from a fixed range
  // instead and may be 0.
  if (b < 10) {
    count = random.Range(0, 16);
  } else {
    float low = 0.5f, high = 1.5f;
    // The larger the base, the narrower the scatter: 5 % from 500 up, 15 % from 200, 25 % from 50,
    // 30 % from 20 and 50 % below that. A base of 430 gives about 365 to 494.
    if (b >= 500) {
      low = 0.95f, high = 1.05f;
    } else if (b >= 200) {
      low = 0.85f, high = 1.15f;
    } else if (b >= 50) {
      low = 0.75f, high = 1.25f;
    } else if (b >= 20) {
      low = 0.7f, high = 1.3f;
    }
    count = static_cast<int>(static_cast<float>(b) * random.Range(low, high));
  }
  // Odd counts go up by one, so 431 is shown as 432.
  if (count % 2 != 0) ++count;
  return count;
}

int ForTier(int tier, int timeKey, Mode mode, engine::Random& random) {
  return Draw(Curve(tier, timeKey), mode, random);
}

}  // namespace players_online
