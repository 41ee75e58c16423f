#pragma once
// Stateless number and line routines shared by table play, the opponent and
// opponent matching. Random draws use the game's one seeded source.

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/base/Vector.h"
#include "engine/time/DeviceClock.h"

class Tool {
 public:
  Tool() = delete;

  // Crossing of the infinite lines through the two point pairs, in x and y
  // (z of the result is 0). Parallel lines: false and a zero vector.
  static bool GetLineIntersection(engine::Vector3 line1Start, engine::Vector3 line1End, engine::Vector3 line2Start,
                                  engine::Vector3 line2End, engine::Vector3& inter);

  // Distance from target to the segment p1→p2 when the perpendicular foot
  // lies on the segment, otherwise the largest finite float: a piece beyond
  // either end never blocks the segment.
  static float ProjectFunc(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 target);

  // t mapped linearly from a..b onto c..d, unclamped. a must differ from b.
  static float Remap(float a, float b, float c, float d, float t);
  // As Remap, clamped to the interval between c and d.
  static float RemapLimit(float a, float b, float c, float d, float t);

  // x moved by a uniform draw in [-0.3, 0.3], then clamped to [min, max].
  static float OffsetRandom(float x, float min, float max);

  // A standard normal deviate (polar method), from the game's random source.
  static float NextGaussian();
  static float NextGaussian(float mean, float standard_deviation);

  // The polar method on any uniform source: draw01() returns a float in
  // [0, 1]. s = 0 (and s >= 1) is drawn again, so the result is never NaN.
  template <class Draw01>
  static float PolarGaussian(Draw01&& draw01) {
    float u = 0.0f;
    float s = 0.0f;
    do {
      u = 2.0f * draw01() - 1.0f;
      const float v = 2.0f * draw01() - 1.0f;
      s = u * u + v * v;
    } while (!(s > 0.0f && s < 1.0f));
    return u * std::sqrt(-2.0f * std::log(s) / s);
  }

  // --- Device-clock countdowns
  // The time from now (the device clock) to `end` as "HH:MM:SS", the hours
  // counting whole days too; "00:00:00" once it has passed.
  static std::string CountDownString(const engine::DateTime& end);
  // The same; `update` is set when no time is left.
  static std::string CountDownString(const engine::DateTime& end, bool& update);
  // Seconds as "HH:MM:SS" (hours beyond 99 keep their digits).
  static std::string CountDownString(std::int64_t seconds);
  // `moment` falls on today's date of the device clock.
  static bool SameDay(const engine::DateTime& moment);
};
