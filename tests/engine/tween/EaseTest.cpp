/*
 * Checks easing functions that map progress from 0 to 1 onto eased progress, and the parsing of
 * their names. The ends are compared exactly and progress outside the range is clamped to them,
 * while mid values allow for rounding.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The list is kept by hand: an ease left out of it is skipped by the end-value and name tests.
constexpr Ease kAll[] = {Ease::Linear,     Ease::InSine,    Ease::OutSine,   Ease::InOutSine,  Ease::InQuad,
                         Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,
                         Ease::InQuart,    Ease::OutQuart,  Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,
                         Ease::InOutQuint, Ease::InBack,    Ease::OutBack,   Ease::InOutBack};

TEST(Ease, EveryEaseStartsAtExactlyZeroAndEndsAtExactlyOne) {
  for (Ease e : kAll) {
    EXPECT_EQ(Evaluate(e, 0.0f), 0.0f) << EaseName(e);
    EXPECT_EQ(Evaluate(e, 1.0f), 1.0f) << EaseName(e);
    EXPECT_EQ(Evaluate(e, -0.5f), 0.0f) << EaseName(e);
    EXPECT_EQ(Evaluate(e, 1.5f), 1.0f) << EaseName(e);
  }
}

TEST(Ease, MidValuesMatchTheStandardFormulas) {
  // InOutQuad at 0.75 is 1 - 2·0.25² = 0.875; InBack at 0.5 is c3·0.125 - c1·0.25 = 0.3376975 -
  // 0.425395 = -0.0876975.
  struct Case {
    Ease ease;
    float t;
    float expected;
  } cases[] = {
      {Ease::Linear, 0.25f, 0.25f},       {Ease::InSine, 0.5f, 0.2928932f},   {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InOutQuint, 0.25f, 0.015625f},
      // Back: c1 = 1.70158, c3 = c1 + 1, c2 = 1.525 c1
      {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InOutBack, 0.75f, 1.0996818f},
  };
  for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

TEST(Ease, ParsesEveryNameAndRejectsOthers) {
  for (Ease e : kAll) {
    // Starts from a different ease, so a parse that returns true without writing is caught.
    Ease parsed = Ease::InBack == e ? Ease::Linear : Ease::InBack;
    ASSERT_TRUE(ParseEase(EaseName(e), parsed)) << EaseName(e);
    EXPECT_EQ(parsed, e);
  }
  for (const char* bad : {"", "outBack", "OutBack ", "Elastic", "InOut"}) {
    // A refused name must leave the output as it was; letter case, trailing blanks and incomplete
    // names all count as wrong.
    Ease out = Ease::OutSine;
    EXPECT_FALSE(ParseEase(bad, out)) << bad;
    EXPECT_EQ(out, Ease::OutSine);
  }
}

}  // namespace
}  // namespace engine
