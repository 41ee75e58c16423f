/*
 * Checks a keyframe curve that is evaluated with cubic Hermite segments, edited key by key and
 * stored as JSON. Keys stay sorted by time with no time used twice, so that each t falls into one
 * segment of non-zero length. Editing and loading report bad input through their result and leave
 * the curve as it was.
 */
#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

TEST(AnimationCurve, EvaluatesHermiteSegmentsBetweenNeighbourKeys) {
  // Segment 1..3 (dt = 2) at t = 2, s = 0.5: h00 = 0.5, h10 = 0.125, h01 = 0.5, h11 = -0.125
  //   0.5·2 + 0.125·2·4 + 0.5·0 + (-0.125)·2·(-1) = 2.25
  // Segment 3..4 (dt = 1) at t = 3.25, s = 0.25: h00 = 0.84375, h10 = 0.140625, h01 = 0.15625, h11 = -0.046875
  //   0.84375·0 + 0.140625·(-1) + 0.15625·5 + (-0.046875)·2 = 0.546875
  AnimationCurve curve({{1.0f, 2.0f, 0.0f, 4.0f}, {3.0f, 0.0f, -1.0f, -1.0f}, {4.0f, 5.0f, 2.0f, 0.0f}});
  // Key fields are time, value, in tangent, out tangent; a segment uses the out tangent of its
  // left key and the in tangent of its right one. Outside the keys the curve holds the end values,
  // as at -10 and 4.5.
  struct Case {
    float t;
    float expected;
  } cases[] = {{2.0f, 2.25f}, {3.25f, 0.546875f}, {1.0f, 2.0f}, {3.0f, 0.0f}, {4.0f, 5.0f},
               {-10.0f, 2.0f}, {0.5f, 2.0f}, {4.5f, 5.0f}};
  for (const auto& c : cases) EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-5f) << "t = " << c.t;
}

TEST(AnimationCurve, FlatTangentsGiveSmoothstepAndFewKeysGiveConstants) {
  AnimationCurve smooth({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3s² - 2s³
  EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(AnimationCurve::Linear().Evaluate(0.3f), 0.3f, 1e-6f);
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  AnimationCurve one;
  // A single key makes no segment, so its tangents of 7 have no effect.
  one.AddKey({0.5f, 3.0f, 7.0f, 7.0f});
  for (float t : {-1.0f, 0.5f, 2.0f}) EXPECT_EQ(one.Evaluate(t), 3.0f);
}

TEST(AnimationCurve, KeysAtTheEndsOfTheFloatRangeStillGiveNumbers) {
  constexpr float kHuge = std::numeric_limits<float>::max();
  // The gap between the keys is beyond a float; so is a tangent times it.
  AnimationCurve far({{-kHuge, 1.0f, 0.0f, kHuge}, {kHuge, 2.0f, kHuge, 0.0f}});
  for (const float t : {-1e38f, 0.0f, 1e38f}) {
    // In float arithmetic the gap would be infinite, and infinity times a zero weight, or minus
    // another infinity, gives NaN.
    const float v = far.Evaluate(t);
    EXPECT_TRUE(std::isfinite(v)) << "t = " << t << ": " << v;
  }
  AnimationCurve gentle({{-kHuge, 1.0f, 0.0f, 0.0f}, {kHuge, 3.0f, 0.0f, 0.0f}});
  EXPECT_NEAR(gentle.Evaluate(0.0f), 2.0f, 1e-5f);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRejectsRepeatedTimes) {
  AnimationCurve curve;
  // AddKey returns the index the key landed on: 1 goes in front of 3 at index 0, then 2 between
  // them at index 1. A refused key gives -1.
  EXPECT_EQ(curve.AddKey({3.0f, 3.0f}), 0);
  EXPECT_EQ(curve.AddKey({1.0f, 1.0f}), 0);
  EXPECT_EQ(curve.AddKey({2.0f, 2.0f}), 1);
  EXPECT_EQ(curve.AddKey({2.0f, 9.0f}), -1);
  EXPECT_EQ(curve.AddKey({std::nanf(""), 0.0f}), -1);
  EXPECT_EQ(curve.AddKey({5.0f, std::numeric_limits<float>::infinity()}), -1);
  ASSERT_EQ(curve.KeyCount(), 3u);
  EXPECT_EQ(curve.Keys()[1].value, 2.0f);

  EXPECT_TRUE(curve.RemoveKey(1));
  EXPECT_FALSE(curve.RemoveKey(2));
  ASSERT_EQ(curve.KeyCount(), 2u);
  EXPECT_EQ(curve.Keys()[1].time, 3.0f);
  EXPECT_NEAR(curve.Evaluate(2.0f), 2.0f, 1e-6f);  // smoothstep from 1 to 3 at the middle
}

TEST(AnimationCurve, RoundTripsThroughJson) {
  AnimationCurve curve({{0.0f, 0.0f, 0.5f, 1.5f}, {0.4f, 1.1f, -0.25f, 0.75f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  const std::string text = curve.ToJson().dump();
  AnimationCurve back;
  std::string error;
  ASSERT_TRUE(AnimationCurve::FromJsonText(text, back, error)) << error;
  // Compared exactly, although 0.4 and 1.1 have no exact binary form: the text must carry enough
  // digits to restore each float.
  EXPECT_EQ(back, curve);

  // Tangents are optional; keys may come in any order.
  ASSERT_TRUE(AnimationCurve::FromJsonText(R"({"keys":[{"time":1,"value":2},{"time":0,"value":1}]})", back, error));
  EXPECT_EQ(back.Keys(), (std::vector<Keyframe>{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f, 0.0f}}));
}

TEST(AnimationCurve, RejectsMalformedJsonWithAReasonAndKeepsTheCurve) {
  // 1e300 is a valid JSON number but too large for a float, and a null tangent is an error
  // although a missing one is not.
  struct Case {
    const char* text;
    const char* reason;  // a word the message must contain
  } cases[] = {
      {"{\"keys\": [", "JSON"},
      {"[1, 2]", "object"},
      {"{}", "keys"},
      {R"({"keys": {"time": 0}})", "keys"},
      {R"({"keys": [3]})", "key 0"},
      {R"({"keys": [{"value": 1}]})", "time"},
      {R"({"keys": [{"time": 0, "value": "high"}]})", "value"},
      {R"({"keys": [{"time": 0, "value": 1, "inTangent": null}]})", "inTangent"},
      {R"({"keys": [{"time": 0, "value": 1e300}]})", "range"},
      {R"({"keys": [{"time": 0, "value": 1}, {"time": 0, "value": 2}]})", "repeats"},
  };
  const AnimationCurve original = AnimationCurve::Linear();
  for (const auto& c : cases) {
    // Each case begins with a filled curve, so that a partial write before the failure would show.
    AnimationCurve curve = original;
    std::string error;
    EXPECT_FALSE(AnimationCurve::FromJsonText(c.text, curve, error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
    EXPECT_EQ(curve, original) << c.text;
  }
}

}  // namespace
}  // namespace engine
