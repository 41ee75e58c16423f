/*
 * Checks the circle, line, contact-limit and random-number helpers against values worked out by
 * hand. Small adapters call a routine and flatten its result and output points into a list of
 * floats, so one table can hold cases for routines of different shapes. A single test walks that
 * table and compares number by number. A second test samples the random routines, where only
 * ranges, statistics and repeatability from a seed can be checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "core/CircleUtils.h"
#include "core/PathUtility.h"
#include "core/Tool.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Tool::ProjectFunc returns this when the foot of the perpendicular falls outside the segment, so
// it marks "no distance" and is compared exactly.
constexpr float kMaxFloat = std::numeric_limits<float>::max();

// Each case flattens a routine's answer into numbers: the bool result (1 or
// 0) first, then the components of its outputs.
struct GeometryCase {
  const char* name;
  std::function<std::vector<float>()> run;
  // Must be as long as the list from run: one number for a bare value, otherwise the flag plus two
  // or three per point.
  std::vector<float> expected;
};

std::vector<float> Flat(bool result, std::initializer_list<Vector3> points) {
  std::vector<float> out{result ? 1.0f : 0.0f};
  for (const auto& p : points) out.insert(out.end(), {p.x, p.y, p.z});
  return out;
}

std::vector<float> Flat(bool result, std::initializer_list<Vector2> points) {
  std::vector<float> out{result ? 1.0f : 0.0f};
  for (const auto& p : points) out.insert(out.end(), {p.x, p.y});
  return out;
}

// The outputs start at 9 so that the zeros expected on failure prove the routine wrote them. For
// the unit circle and the point (2, 0), the tangent points have x = r * r / d = 1 / 2 and y =
// ±sqrt(1 - 0.25) = ±0.866; z keeps the input's 0.5.
std::vector<float> Tangents(Vector3 center, float r, Vector3 p) {
  Vector3 a(9, 9, 9), b(9, 9, 9);
  bool ok = CircleUtils::CircleTangents_2(center, r, p, a, b);
  return Flat(ok, {a, b});
}

// Returns the ends of the part of the segment inside the circle, in the direction from s to e.
// From (0, 0) to (4, 0) with a unit circle at (2, 0) that is (1, 0) and (3, 0); a segment wholly
// inside gives back its own ends.
std::vector<float> Segment2D(Vector2 s, Vector2 e, Vector2 c, float r) {
  Vector2 p1(9, 9), p2(9, 9);
  bool ok = CircleUtils::IntersectionPoint(s, e, c, r, p1, p2);
  return Flat(ok, {p1, p2});
}

// Both circles share the radius r. With centres 2 apart and r = sqrt(2), the crossings lie halfway
// at x = 1, at a height of sqrt(2 - 1) = 1 to either side. The order is part of the expectation:
// (1, -1) comes before (1, 1). Circles that just touch give the same point twice.
std::vector<float> Circles(Vector2 c0, Vector2 c1, float r) {
  Vector2 i1(9, 9), i2(9, 9);
  bool ok = CircleUtils::CalculateIntersection(c0, c1, r, i1, i2);
  return Flat(ok, {i1, i2});
}

// The result has z = 0 even when the inputs lie at z = 5. Parallel lines must overwrite the
// starting 9s with zeros.
std::vector<float> Lines(Vector3 s1, Vector3 e1, Vector3 s2, Vector3 e2) {
  Vector3 inter(9, 9, 9);
  bool ok = Tool::GetLineIntersection(s1, e1, s2, e2, inter);
  return Flat(ok, {inter});
}

// The flag is reversed compared with the other adapters: 1 means the contact was rejected. The hit
// point is a local copy that ForceLimit may move, so the list shows the corrected position. In the
// bottom cases the limit lies at y = -4.725: a hit at -5.0 overlaps by 0.275 and is turned about
// the ball by half of theta, while one at -5.1 overlaps by 0.375 and is rejected where it stands.
std::vector<float> Limit(Vector3 hit, Vector3 ball) {
  bool rejected = AILogic::PathUtility::ForceLimit(hit, ball);
  return Flat(rejected, {hit});
}

std::vector<float> One(float value) { return {value}; }
std::vector<float> One(bool value) { return {value ? 1.0f : 0.0f}; }

// A right triangle whose hypotenuse is x + y = 2. A circle centred at (1.5, 1.5) is 1 / sqrt(2) =
// 0.707 from that edge, so radius 0.8 reaches it although the centre is outside.
const Vector3 kTriA(0, 0), kTriB(2, 0), kTriC(0, 2);
const float kSqrt3Half = 0.8660254f;

// Expected points follow the order in which the routine returns them, so swapping two outputs
// fails a case even if the points themselves are right.
const GeometryCase kCases[] = {
    // Tangents from (2, 0) to the unit circle: the A point is the upper one.
    {"tangents from outside", [] { return Tangents({0, 0, 0.5f}, 1, {2, 0, 0.5f}); },
     {1, 0.5f, kSqrt3Half, 0.5f, 0.5f, -kSqrt3Half, 0.5f}},
    {"tangents from a point on the circle", [] { return Tangents({0, 0}, 1, {1, 0}); }, {0, 0, 0, 0, 0, 0, 0}},
    {"tangents from inside", [] { return Tangents({1, 1}, 1, {1.5f, 1}); }, {0, 0, 0, 0, 0, 0, 0}},

    {"rotate a quarter turn", [] { auto p = CircleUtils::rotatePoint({2, 1}, {1, 1}, 1.5707964f); return std::vector<float>{p.x, p.y}; },
     {1, 2}},

    {"point inside triangle", [] { return One(CircleUtils::IsPointInTriangle(kTriA, kTriB, kTriC, {0.5f, 0.5f})); }, {1}},
    {"point beyond hypotenuse", [] { return One(CircleUtils::IsPointInTriangle(kTriA, kTriB, kTriC, {2, 2})); }, {0}},
    {"point left of triangle", [] { return One(CircleUtils::IsPointInTriangle(kTriA, kTriB, kTriC, {-0.1f, 0.5f})); }, {0}},
    {"point in triangle with horizontal a-c",
     [] { return One(CircleUtils::IsPointInTriangle({0, 0}, {1, 2}, {2, 0}, {1, 0.5f})); }, {1}},

    {"segment crosses circle", [] { return One(CircleUtils::IntersectionPoint(Vector3(0, 0), Vector3(4, 0), Vector3(2, 0.5f), 1)); }, {1}},
    {"segment misses circle", [] { return One(CircleUtils::IntersectionPoint(Vector3(0, 0), Vector3(4, 0), Vector3(2, 1.5f), 1)); }, {0}},
    // The start lies inside the circle, but the perpendicular foot is before it.
    {"circle foot before segment start",
     [] { return One(CircleUtils::IntersectionPoint(Vector3(0, 0), Vector3(4, 0), Vector3(-0.5f, 0), 1)); }, {0}},

    {"circle centre inside triangle", [] { return One(CircleUtils::IsCircleInTriangle({0.5f, 0.5f}, 0.1f, kTriA, kTriB, kTriC)); }, {1}},
    {"circle touching edge a-b", [] { return One(CircleUtils::IsCircleInTriangle({1, -0.5f}, 0.6f, kTriA, kTriB, kTriC)); }, {1}},
    {"circle touching edge c-b", [] { return One(CircleUtils::IsCircleInTriangle({1.5f, 1.5f}, 0.8f, kTriA, kTriB, kTriC)); }, {1}},
    {"circle far from triangle", [] { return One(CircleUtils::IsCircleInTriangle({5, 5}, 0.5f, kTriA, kTriB, kTriC)); }, {0}},

    {"segment through circle gives both crossings", [] { return Segment2D({0, 0}, {4, 0}, {2, 0}, 1); }, {1, 1, 0, 3, 0}},
    {"segment inside circle gives its own ends", [] { return Segment2D({1.5f, 0}, {2.5f, 0}, {2, 0}, 1); }, {1, 1.5f, 0, 2.5f, 0}},
    {"line missing circle", [] { return Segment2D({0, 0}, {4, 0}, {2, 2}, 1); }, {0, 0, 0, 0, 0}},
    // Both clipped ends are the origin, which counts as "no point".
    {"zero segment at origin inside circle", [] { return Segment2D({0, 0}, {0, 0}, {0, 0.5f}, 1); }, {0, 0, 0, 0, 0}},

    {"two circles crossing", [] { return Circles({0, 0}, {2, 0}, 1.4142135f); }, {1, 1, -1, 1, 1}},
    {"two circles touching", [] { return Circles({0, 0}, {2, 0}, 1); }, {1, 1, 0, 1, 0}},
    {"two circles apart", [] { return Circles({0, 0}, {2, 0}, 0.9f); }, {0, 0, 0, 0, 0}},
    {"two coincident circles", [] { return Circles({1, 1}, {1, 1}, 0.5f); }, {0, 0, 0, 0, 0}},

    {"diagonals cross at (1, 1), z dropped", [] { return Lines({0, 0, 5}, {2, 2, 5}, {0, 2, 5}, {2, 0, 5}); }, {1, 1, 1, 0}},
    {"parallel lines", [] { return Lines({0, 0}, {1, 0}, {0, 1}, {1, 1}); }, {0, 0, 0, 0}},

    {"distance to segment", [] { return One(Tool::ProjectFunc({0, 0}, {4, 0}, {2, 1})); }, {1}},
    {"just beyond p2", [] { return One(Tool::ProjectFunc({0, 0}, {4, 0}, {4.01f, 0.1f})); }, {kMaxFloat}},
    {"just before p1", [] { return One(Tool::ProjectFunc({0, 0}, {4, 0}, {-0.01f, 0.1f})); }, {kMaxFloat}},
    {"zero-length segment is a point", [] { return One(Tool::ProjectFunc({1, 1}, {1, 1}, {4, 5})); }, {5}},

    {"remap inside", [] { return One(Tool::Remap(0, 10, 0, 100, 5)); }, {50}},
    {"remap does not clamp", [] { return One(Tool::Remap(0, 10, 0, 100, 20)); }, {200}},
    {"remap limit at low end", [] { return One(Tool::RemapLimit(1, 50, 0.475f, 0.4f, 1)); }, {0.475f}},
    {"remap limit midway", [] { return One(Tool::RemapLimit(1, 50, 0.475f, 0.4f, 25.5f)); }, {0.4375f}},
    {"remap limit at high end", [] { return One(Tool::RemapLimit(1, 50, 0.475f, 0.4f, 50)); }, {0.4f}},
    {"remap limit beyond high end", [] { return One(Tool::RemapLimit(1, 50, 0.475f, 0.4f, 80)); }, {0.4f}},
    {"remap limit below low end", [] { return One(Tool::RemapLimit(1, 50, 0.475f, 0.4f, 0)); }, {0.475f}},

    {"contact inside the field unchanged", [] { return Limit({1, 2}, {1.5f, 2.5f}); }, {0, 1, 2, 0}},
    {"contact beyond outer limit", [] { return Limit({5.4f, 0}, {4.9f, 0}); }, {1, 5.4f, 0, 0}},
    // theta = asin(0.275 / 0.65) = 0.4368 rad (25.0 degrees); turned by -0.2184 rad about the piece.
    {"bottom overlap 0.275 turned", [] { return Limit({0, -5.0f}, {0.4f, -4.5f}); }, {0, -0.0988398f, -4.9014459f, 0}},
    // theta = asin(0.375 / 0.65) = 35.2 degrees.
    {"bottom overlap 0.375 rejected", [] { return Limit({0, -5.1f}, {0.4f, -4.6f}); }, {1, 0, -5.1f, 0}},
    {"top overlap turned away from piece side", [] { return Limit({0.3f, 4.9f}, {0, 4.4f}); },
     {0, 0.3760194f, 4.8456562f, 0}},
    {"right overlap turned", [] { return Limit({5.0f, 1.0f}, {4.5f, 1.2f}); }, {0, 4.9447833f, 0.8964084f, 0}},
    // The bottom correction comes first and the left one works on its result.
    {"corner overlap corrected twice", [] { return Limit({-4.9f, -4.9f}, {-4.4f, -4.4f}); },
     {0, -4.8736574f, -4.9250225f, 0}},

    // s = 0 and s = 1 are drawn again; then u = 0.5, v = 0, s = 0.25.
    {"gaussian redraws s = 0 and s = 1",
     [] {
       // Used in pairs, with each draw d mapped to 2d - 1. The pairs give (0, 0), then (1, 0),
       // then (0.5, 0), and the last yields 0.5 * sqrt(-2 * ln(0.25) / 0.25) = 1.6651. Accepting s
       // = 0 would take the logarithm of zero. The array holds just enough draws for two
       // rejections and one acceptance.
       const float draws[] = {0.5f, 0.5f, 1.0f, 0.5f, 0.75f, 0.5f};
       int next = 0;
       return One(Tool::PolarGaussian([&] { return draws[next++]; }));
     },
     {1.6651092f}},
};

TEST(Geometry, RoutinesMatchHandComputedValues) {
  for (const auto& c : kCases) {
    const std::vector<float> got = c.run();
    // Fatal, because the loop below indexes both lists by the length of the first.
    ASSERT_EQ(got.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < got.size(); ++i) {
      if (c.expected[i] == kMaxFloat) {
        EXPECT_EQ(got[i], kMaxFloat) << c.name << " [" << i << "]";
      } else {
        // The expected values are rounded decimals and the routines work in float, so an exact
        // comparison would fail on rounding alone.
        EXPECT_NEAR(got[i], c.expected[i], 2e-5f) << c.name << " [" << i << "]";
      }
    }
  }
}

TEST(Geometry, RandomRoutinesStayInRangeAndNeverNaN) {
  engine::ResetProcessState();
  // A fixed seed makes the statistics below come out the same on each run, so they cannot fail by
  // chance now and then.
  engine::GameRandom().Seed(12345);
  // Sums in double, since adding 20000 floats in single precision would pile up rounding error.
  double sum = 0.0;
  double sumSquares = 0.0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const float g = Tool::NextGaussian();
    ASSERT_FALSE(std::isnan(g));
    ASSERT_TRUE(std::isfinite(g));
    sum += g;
    sumSquares += static_cast<double>(g) * g;

    const float offset = Tool::OffsetRandom(0.5f, 0.4f, 1.0f);
    ASSERT_GE(offset, 0.4f);
    // For 0.5 within 0.4 to 1.0 the result must stay at or below 0.8, well short of the upper
    // bound. The small extra allows for float rounding.
    ASSERT_LE(offset, 0.8f + 1e-6f);
  }
  const double mean = sum / kDraws;
  // The mean of 20000 unit deviates has a standard error of about 1 / sqrt(20000) = 0.007, so 0.05
  // is some seven times that.
  EXPECT_NEAR(mean, 0.0, 0.05);
  // The deviation is the root of the mean square minus the squared mean, expected to be 1 for the
  // unscaled form.
  EXPECT_NEAR(std::sqrt(sumSquares / kDraws - mean * mean), 1.0, 0.05);

  // The scaled form draws the same deviate from the same state.
  engine::GameRandom().Seed(99);
  const float unit = Tool::NextGaussian();
  // Drawing advances the generator, so it has to be seeded again before the scaled form can see
  // the same numbers.
  engine::GameRandom().Seed(99);
  EXPECT_FLOAT_EQ(Tool::NextGaussian(50.0f, 10.0f), 50.0f + 10.0f * unit);
  // A value far outside the interval lands on its bound.
  EXPECT_FLOAT_EQ(Tool::OffsetRandom(5.0f, 0.0f, 1.0f), 1.0f);
  // No fixture cleans up after this test, so it resets the process state itself and leaves no
  // seeded generator to later tests.
  engine::ResetProcessState();
}

}  // namespace
