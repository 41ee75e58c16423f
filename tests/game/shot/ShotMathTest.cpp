/*
 * Checks the arithmetic between a drag and a strike: distance to power, direction to arrow angle
 * and back, power to force, and slider to baseline position. The tests call functions on plain
 * values, so they need no table and may run in any order. Angles pass in degrees, and directions
 * are unit vectors.
 */
#include "game/shot/ShotMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::Vector2;

struct PowerCase {
  float distance;
  float power;
  bool shot;
};

TEST(ShotMath, PowerFollowsDragDistance) {
  // Power is half the distance, held between 0 and 1, so 2.0 and 3.5 both give 1. A drag of 0.6
  // gives 0.3, which is still no shot, while 0.61 gives 0.305 and counts. Negative and NaN
  // distances must end at power 0.
  const PowerCase cases[] = {
      {0.0f, 0.0f, false},   {0.6f, 0.3f, false}, {0.61f, 0.305f, true}, {1.0f, 0.5f, true},
      {2.0f, 1.0f, true},    {3.5f, 1.0f, true},  {-1.0f, 0.0f, false},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f, false},
  };
  for (const PowerCase& c : cases) {
    const float power = ShotMath::PowerFromDistance(c.distance);
    EXPECT_NEAR(power, c.power, 1e-6f) << "distance " << c.distance;
    EXPECT_EQ(ShotMath::IsShot(power), c.shot) << "distance " << c.distance;
  }
}

TEST(ShotMath, ArrowTurnsAwayFromThePointerAndGivesTheDragBack) {
  const Vector2 drags[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, Vector2{1, -1}.Normalized(), Vector2{-0.3f, 0.8f}.Normalized()};
  for (Vector2 dir : drags) {
    const float rotation = ShotMath::ArrowRotation(dir);
    const Vector2 back = ShotMath::DirFromRotation(rotation);
    EXPECT_NEAR(back.x, dir.x, 1e-4f) << dir.x << "," << dir.y;
    EXPECT_NEAR(back.y, dir.y, 1e-4f) << dir.x << "," << dir.y;
    // The arrow picture points up in its own frame; turned, it points opposite the drag.
    const float radians = rotation * 0.017453292f;
    // For a drag of (1, 0) the rotation is 90 degrees, and (-sin 90, cos 90) is (-1, 0), so the
    // dot product is -1.
    const Vector2 forward{-std::sin(radians), std::cos(radians)};
    EXPECT_NEAR(Vector2::Dot(forward, dir), -1.0f, 1e-4f);
  }
  EXPECT_NEAR(ShotMath::ArrowRotation({0, -1}), 0.0f, 1e-4f);
  EXPECT_NEAR(ShotMath::ArrowRotation({-1, 0}), 270.0f, 1e-4f);
  EXPECT_NEAR(ShotMath::ArrowRotation({1, 0}), 90.0f, 1e-4f);
}

TEST(ShotMath, StrikeForceIsOppositeTheDragAndScaled) {
  const Vector2 force = ShotMath::StrikeForce({0, -1}, 0.5f, 1.4f);
  EXPECT_NEAR(force.x, 0.0f, 1e-6f);
  EXPECT_NEAR(force.y, 29.0f * 0.5f * 1.4f, 1e-4f);
  const Vector2 full = ShotMath::StrikeForce(Vector2{1, 1}.Normalized(), 1.0f, 1.0f);
  EXPECT_NEAR(full.Magnitude(), 29.0f, 1e-4f);
  EXPECT_LT(full.x, 0.0f);
  EXPECT_LT(full.y, 0.0f);
}

TEST(ShotMath, SliderMapsOntoTheBaseline) {
  EXPECT_FLOAT_EQ(ShotMath::SliderToX(0.0f), -2.8f);
  EXPECT_FLOAT_EQ(ShotMath::SliderToX(0.5f), 0.0f);
  EXPECT_FLOAT_EQ(ShotMath::SliderToX(1.0f), 2.8f);
  EXPECT_FLOAT_EQ(ShotMath::SliderToX(1.7f), 2.8f);
  EXPECT_FLOAT_EQ(ShotMath::SliderToX(-0.2f), -2.8f);
  // The baseline is 5.6 wide, so x = 0.65 is slider 3.45 / 5.6 = 0.616, which maps back to 0.65.
  for (float x : {-2.8f, -1.0f, 0.0f, 0.65f, 2.8f}) EXPECT_NEAR(ShotMath::SliderToX(ShotMath::XToSlider(x)), x, 1e-5f);
}

}  // namespace
