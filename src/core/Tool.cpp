/*
 * Holds shared plane geometry, range mapping, random draws and countdown text, with no state of
 * its own. Both Gaussian forms end in PolarGaussian and all countdown forms end in the one taking
 * seconds. The random routines advance the game's shared source, so adding or reordering a draw
 * changes what later callers receive.
 */
#include "core/Tool.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/base/Random.h"

using engine::Vector3;

bool Tool::GetLineIntersection(Vector3 line1Start, Vector3 line1End, Vector3 line2Start, Vector3 line2End,
                               Vector3& inter) {
  const Vector3& s1 = line1Start;
  const Vector3& e1 = line1End;
  const Vector3& s2 = line2Start;
  const Vector3& e2 = line2End;
  const float den = (s1.x - e1.x) * (s2.y - e2.y) - (s1.y - e1.y) * (s2.x - e2.x);
  // Only an exact zero counts as parallel; nearly parallel lines still return true, with a very
  // distant point. For (0,0)-(2,2) and (0,2)-(2,0), den is -8 and the crossing is (1,1).
  if (den == 0.0f) {
    inter = Vector3();
    return false;
  }
  const float a = s1.x * e1.y - s1.y * e1.x;
  const float b = s2.x * e2.y - s2.y * e2.x;
  inter = Vector3((a * (s2.x - e2.x) - (s1.x - e1.x) * b) / den, (a * (s2.y - e2.y) - (s1.y - e1.y) * b) / den, 0.0f);
  return true;
}

float Tool::ProjectFunc(Vector3 p1, Vector3 p2, Vector3 target) {
  const Vector3 foot = p1 + Vector3::Project(target - p1, p2 - p1);
  const float length = (p2 - p1).Magnitude();
  // A foot farther from either end than the segment is long lies outside it: with length 10, a
  // foot 2 past p2 is 12 from p1.
  if ((foot - p1).Magnitude() > length || (foot - p2).Magnitude() > length) return std::numeric_limits<float>::max();
  return (target - foot).Magnitude();
}

float Tool::Remap(float a, float b, float c, float d, float t) { return (d - c) * ((t - a) / (b - a)) + c; }

float Tool::RemapLimit(float a, float b, float c, float d, float t) {
  return std::clamp(Remap(a, b, c, d, t), std::min(c, d), std::max(c, d));
}

float Tool::OffsetRandom(float x, float min, float max) {
  // Not std::clamp: a reversed interval must not be undefined behaviour;
  // the lower bound wins, as the callers' intervals expect.
  float value = x + engine::GameRandom().Range(-0.3f, 0.3f);
  if (value > max) value = max;
  if (value < min) value = min;
  return value;
}

float Tool::NextGaussian() {
  return PolarGaussian([] { return engine::GameRandom().Range(0.0f, 1.0f); });
}

float Tool::NextGaussian(float mean, float standard_deviation) { return mean + standard_deviation * NextGaussian(); }

std::string Tool::CountDownString(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  // Hours are not reduced to days: 90061 seconds gives "25:01:01".
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

std::string Tool::CountDownString(const engine::DateTime& end, bool& update) {
  const std::int64_t left = end.ToSeconds() - engine::DeviceTime().Now().ToSeconds();
  // Written both ways, so a true left from an earlier call is cleared while time remains.
  update = left <= 0;
  return CountDownString(left);
}

std::string Tool::CountDownString(const engine::DateTime& end) {
  bool update = false;
  return CountDownString(end, update);
}

bool Tool::SameDay(const engine::DateTime& moment) {
  const engine::DateTime now = engine::DeviceTime().Now();
  // Compares calendar dates, not elapsed time: 23:59 and 00:01 two minutes later differ.
  return moment.day == now.day && moment.month == now.month && moment.year == now.year;
}
