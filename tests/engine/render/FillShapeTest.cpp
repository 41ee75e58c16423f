/*
 * Checks the shapes ComputeFill returns for straight, radial and disc fills, in coordinates where
 * the image spans 0 to 1 and v grows downwards. A shape is empty, a rectangle given by its
 * corners, or a list of triangles with three points each. The tests look at which form came back
 * before reading its fields, and use the covered area or the outline points to judge the
 * triangles.
 */
#include "engine/render/FillShape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Sums the triangles one by one, so overlapping ones would count twice; a match with the expected
// share therefore also speaks against overlaps.
float Area(const FillShape& s) {
  if (s.empty) return 0.0f;
  if (s.rectangular) return (s.u1 - s.u0) * (s.v1 - s.v0);
  float area = 0.0f;
  for (std::size_t i = 0; i + 2 < s.triangles.size(); i += 3) {
    const auto& a = s.triangles[i];
    const auto& b = s.triangles[i + 1];
    const auto& c = s.triangles[i + 2];
    // Half the cross product of two sides. The absolute value makes the order of the corners
    // irrelevant, as clockwise and anticlockwise fans may wind differently.
    area += std::fabs((b.u - a.u) * (c.v - a.v) - (c.u - a.u) * (b.v - a.v)) * 0.5f;
  }
  return area;
}

TEST(ComputeFill, StraightFillsCropFromTheirStartingEdge) {
  struct Case {
    FillMethod method;
    float amount;
    bool fromEnd;
    float u0, v0, u1, v1;
  } cases[] = {
      {FillMethod::None, 0.3f, false, 0, 0, 1, 1},
      {FillMethod::Horizontal, 0.25f, false, 0, 0, 0.25f, 1},
      {FillMethod::Horizontal, 0.25f, true, 0.75f, 0, 1, 1},
      {FillMethod::Vertical, 0.4f, false, 0, 0.6f, 1, 1},
      {FillMethod::Vertical, 0.4f, true, 0, 0, 1, 0.4f},
      {FillMethod::Horizontal, 1.7f, false, 0, 0, 1, 1},
  };
  for (const auto& c : cases) {
    // A vertical fill starts at the bottom: 0.4 keeps v from 0.6 to 1, and from the other end 0 to
    // 0.4. An amount of 1.7 acts as 1, and the method None ignores its 0.3.
    FillShape s = ComputeFill(c.method, c.amount, true, c.fromEnd);
    ASSERT_TRUE(s.rectangular);
    EXPECT_FALSE(s.empty);
    EXPECT_FLOAT_EQ(s.u0, c.u0);
    EXPECT_FLOAT_EQ(s.v0, c.v0);
    EXPECT_FLOAT_EQ(s.u1, c.u1);
    EXPECT_FLOAT_EQ(s.v1, c.v1);
  }
  EXPECT_TRUE(ComputeFill(FillMethod::Vertical, 0.0f, true, false).empty);
  EXPECT_TRUE(ComputeFill(FillMethod::Radial360, -1.0f, true, false).empty);
}

// The fill sweeps by angle (as a clock hand does), so the covered share of
// the square equals the amount only at multiples of 45 degrees; in between
// the edge of the fan must point at the swept angle.
TEST(ComputeFill, RadialFillSweepsFromTheTop) {
  // Each 45 degrees covers a right triangle with two sides of 0.5, which is 0.125 of the square.
  for (float amount : {0.125f, 0.25f, 0.5f, 0.875f}) {
    EXPECT_NEAR(Area(ComputeFill(FillMethod::Radial360, amount, true, false)), amount, 1e-4);
  }
  for (float amount : {0.05f, 0.3f, 0.6f, 0.99f}) {
    for (bool clockwise : {true, false}) {
      FillShape s = ComputeFill(FillMethod::Radial360, amount, clockwise, false);
      ASSERT_FALSE(s.rectangular);
      EXPECT_EQ(s.triangles[1], (UnitPoint{0.5f, 0.0f}));
      // The last point of the list is where the sweep stops.
      const UnitPoint& end = s.triangles.back();
      // Mirroring the horizontal distance lets one formula measure both directions from twelve
      // o'clock.
      float dx = clockwise ? end.u - 0.5f : 0.5f - end.u;
      float degrees = std::atan2(dx, 0.5f - end.v) * 57.29578f;
      // atan2 ends at 180 degrees: an amount of 0.6 sweeps 216 but comes out as -144, and adding
      // 360 restores it.
      if (degrees < 0) degrees += 360.0f;
      EXPECT_NEAR(degrees, amount * 360.0f, 1e-2) << amount;
    }
  }
  // A quarter clockwise is the top-right quadrant; anticlockwise the top-left.
  for (const auto& p : ComputeFill(FillMethod::Radial360, 0.25f, true, false).triangles) {
    EXPECT_GE(p.u, 0.5f - 1e-5f);
    EXPECT_LE(p.v, 0.5f + 1e-5f);
  }
  for (const auto& p : ComputeFill(FillMethod::Radial360, 0.25f, false, false).triangles) EXPECT_LE(p.u, 0.5f + 1e-5f);
  // A full turn comes back as the plain rectangle, not as a fan.
  EXPECT_TRUE(ComputeFill(FillMethod::Radial360, 1.0f, true, false).rectangular);
}

TEST(ComputeFill, DiscKeepsTheInscribedCircle) {
  FillShape disc = ComputeFill(FillMethod::Disc, 1.0f, true, false);
  ASSERT_FALSE(disc.rectangular);
  // The circle has radius 0.5, so its area is pi / 4, about 0.785. The tolerance leaves room for
  // straight edges cutting slightly inside the curve.
  EXPECT_NEAR(Area(disc), 3.14159265 / 4.0, 0.005);  // the square's corners are gone
  for (const UnitPoint& p : disc.triangles) EXPECT_LE(std::hypot(p.u - 0.5f, p.v - 0.5f), 0.5f + 1e-5f);
  EXPECT_TRUE(ComputeFill(FillMethod::Disc, 0.0f, true, false).empty);
}

}  // namespace
}  // namespace engine
