/*
 * Converts a drag into arrow rotation, power and force, and a slider value into a baseline
 * position, without keeping state.
 */
#include "game/shot/ShotMath.h"

#include <algorithm>
#include <cmath>

using engine::Vector2;
using engine::Vector3;

float ShotMath::PowerFromDistance(float distance) {
  if (!std::isfinite(distance)) return 0.0f;
  return std::clamp(distance / kFullPowerDistance, 0.0f, 1.0f);
}

// A drag to the right, (1, 0), gives -90 + 180 = 90, and DirFromRotation(90) leads back to (1, 0).
float ShotMath::ArrowRotation(Vector2 dir) {
  const float angle = Vector3::Angle(Vector3{0.0f, 1.0f, 0.0f}, Vector3{dir.x, dir.y, 0.0f});
  const float side = dir.x < 0.0f ? 1.0f : -1.0f;
  return side * angle + 180.0f;
}

Vector2 ShotMath::DirFromRotation(float degrees) {
  const float radians = degrees * 0.017453292f;
  // (0, -1) turned counter-clockwise.
  return {std::sin(radians), -std::cos(radians)};
}

Vector2 ShotMath::StrikeForce(Vector2 dir, float power, float forceFactor) {
  return -(dir * (power * kForceScale * forceFactor));
}

float ShotMath::SliderToX(float value) {
  return -kBaselineHalf + 2.0f * kBaselineHalf * std::clamp(value, 0.0f, 1.0f);
}
