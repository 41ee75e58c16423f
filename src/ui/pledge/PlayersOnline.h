#pragma once
// How many players a stake card says are online: a daily course per tier,
// thinned for the rule sets fewer people play, then scattered a little so
// the figure looks alive. Always even: players come in pairs.

#include <array>

#include "core/GameTypes.h"

namespace engine {
class Random;
}

namespace players_online {

inline constexpr int kTiers = 12;
inline constexpr int kHours = 11;
// The hours of the day the table below describes.
inline constexpr std::array<int, kHours> kTimeNode = {0, 1, 4, 5, 6, 8, 11, 17, 21, 22, 23};
// Players of each tier at those hours (Carrom, before the scatter).
extern const std::array<std::array<int, kTiers>, kHours> kNumOfPlayer;

// Seconds since midnight: hours × 3600 + minutes × 60 + seconds.
int TimeKey(int hours, int minutes, int seconds);
// The tier's base count at `timeKey`, read from the daily course (straight
// lines between the listed hours; after 23:00 it runs back to the 0:00 row).
float Curve(int tier, int timeKey);
// The shown count for a base count `curveValue` under `mode`.
int Draw(float curveValue, Mode mode, engine::Random& random);
// Both together, for the time key.
int ForTier(int tier, int timeKey, Mode mode, engine::Random& random);

}  // namespace players_online
