#pragma once
// The numbers of a shot: drag distance to power, the arrow's turn, the
// strike's force, and the placement slider's mapping onto the baseline.
// Pure functions, so the feel of a shot can be tested without a table.

#include "engine/base/Vector.h"

class ShotMath {
 public:
  ShotMath() = delete;

  static constexpr float kFullPowerDistance = 2.0f;  // board units of drag for full power
  static constexpr float kMinPower = 0.3f;           // a shot needs more than this
  static constexpr float kForceScale = 29.0f;
  static constexpr float kBaselineHalf = 2.8f;

  // distance / 2, clamped to [0, 1].
  static float PowerFromDistance(float distance);
  static bool IsShot(float power) { return power > kMinPower; }

  // The arrow's rotation (degrees, counter-clockwise) for a drag from the
  // handle in direction dir: the arrow then points away from the pointer.
  static float ArrowRotation(engine::Vector2 dir);
  // The rotation applied to the downward unit vector: the drag direction back.
  static engine::Vector2 DirFromRotation(float degrees);
  // The one-step force of a strike: opposite the drag, 29 × power × factor long.
  static engine::Vector2 StrikeForce(engine::Vector2 dir, float power, float forceFactor);

  // Slider value 0..1 (clamped) ↔ x on the baseline -2.8..2.8.
  static float SliderToX(float value);
  static float XToSlider(float x) { return (x + kBaselineHalf) / (2.0f * kBaselineHalf); }
};
