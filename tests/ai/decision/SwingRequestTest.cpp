/*
 * Checks what the planner sends out for a turn: the timed swing request, with its optional feints
 * towards the runner-up shot, and the impulse that finally hits the striker. The feint rules are
 * first tested with fixed draws, then through whole requests, where the draws are random and only
 * the presence and range of keys can be checked. Requests are judged by three groups of keys,
 * which must appear complete or not at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/decision/AIPlanner.h"
#include "ai/decision/SwingSchedule.h"
#include "data/GameData.h"
#include "DecisionFixture.h"

using AILogic::SwingSchedule;

namespace {

// The tests compare counts with the literals 7, 3 and 5, the sizes of these three lists, so a key
// added to a list needs its number changed too.
const std::vector<std::string> kAlwaysKeys = {"waitTime1", "duration3", "angle2", "waitTime4",
                                              "duration4", "duration5", "force2"};
const std::vector<std::string> kSlideKeys = {"x", "duration1", "waitTime2"};
const std::vector<std::string> kAimKeys = {"angle1", "offset1", "duration2", "force1", "waitTime3"};

int CountKeys(const EventArgs& request, const std::vector<std::string>& keys) {
  int count = 0;
  for (const auto& key : keys) count += request.Has(key) ? 1 : 0;
  return count;
}

using SwingRequestTest = DecisionFixture;

TEST_F(SwingRequestTest, FeintRules) {
  struct Case {
    std::size_t paths;
    float pv, draw;
    bool slide, aim;
  };
  // Both feints need a second path and a draw below 0.2; the slide also needs pv below 1, the aim
  // pv below 0.75. The cases sit on the limits, all of which are exclusive: 0.75 still slides but
  // no longer aims.
  const Case cases[] = {
      {1, 0.1f, 0.0f, false, false},   // no runner-up to show
      {2, 1.0f, 0.0f, false, false},   // a sure shot never feints
      {2, 0.9f, 0.1f, true, false},    // only the slide below 0.75
      {2, 0.75f, 0.1f, true, false},   //
      {2, 0.7f, 0.1f, true, true},     //
      {2, 0.7f, 0.2f, false, false},   // one draw in five
      {5, -3.0f, 0.19f, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SwingSchedule::FeintSlideAllowed(c.paths, c.pv, c.draw), c.slide) << c.pv << " " << c.draw;
    EXPECT_EQ(SwingSchedule::FeintAimAllowed(c.paths, c.pv, c.draw), c.aim) << c.pv << " " << c.draw;
  }
}

TEST_F(SwingRequestTest, SignedAngleIsPositiveToTheLeft) {
  EXPECT_FLOAT_EQ(SwingSchedule::SignedAngleFromUp({0.0f, 1.0f, 0.0f}), 0.0f);
  EXPECT_NEAR(SwingSchedule::SignedAngleFromUp({-1.0f, 0.0f, 0.0f}), 90.0f, 1e-3);
  EXPECT_NEAR(SwingSchedule::SignedAngleFromUp({1.0f, 0.0f, 0.0f}), -90.0f, 1e-3);
  // Straight down is where the signed angle wraps, so 180 and -180 are both right and only the
  // size is compared.
  EXPECT_NEAR(std::fabs(SwingSchedule::SignedAngleFromUp({0.0f, -1.0f, 0.0f})), 180.0f, 1e-3);
}

// Over many turns: the "always" keys every time, feint keys only as the
// rules allow, and a feint aim only after a feint slide.
TEST_F(SwingRequestTest, RequestKeysFollowTheFeintRules) {
  struct Case {
    float pv;
    bool runnerUp;
    bool slideSeen, aimSeen;
  };
  // The cases take away one condition at a time: no runner-up, a pv too high for any feint, a pv
  // that allows just the slide, and finally one that allows both.
  const Case cases[] = {{0.5f, false, false, false}, {1.5f, true, false, false},
                        {0.9f, true, true, false},   {0.5f, true, true, true}};
  const Force force{{0.0f, -1.0f, 0.0f}, 10.0f};
  for (const Case& c : cases) {
    auto chosen = PathWorth(c.pv);
    auto second = PathWorth(0.2f);
    second->SetSwingPos(1.25f);
    second->hitPos = {0.0f, 0.0f, 0.0f};
    bool slideSeen = false, aimSeen = false;
    // With a slide in one draw out of five, 400 turns without any would have a chance of 0.8^400,
    // about 1e-39, so a missing slide means a broken rule, not bad luck.
    for (int turn = 0; turn < 400; ++turn) {
      const EventArgs request = SwingSchedule::TurnRequest(*chosen, force, c.runnerUp ? second.get() : nullptr);
      ASSERT_EQ(CountKeys(request, kAlwaysKeys), 7);
      const int slide = CountKeys(request, kSlideKeys);
      const int aim = CountKeys(request, kAimKeys);
      ASSERT_TRUE(slide == 0 || slide == 3);
      ASSERT_TRUE(aim == 0 || aim == 5);
      if (aim > 0) {
        ASSERT_EQ(slide, 3);
      }
      if (slide > 0) {
        // The slide has to stop at the runner-up's spot, set to 1.25 above.
        EXPECT_FLOAT_EQ(request.GetFloat("x"), 1.25f);
      }
      EXPECT_GT(request.GetFloat("duration5"), request.GetFloat("duration4"));
      EXPECT_GE(request.GetFloat("force2"), 0.5f);
      EXPECT_LE(request.GetFloat("force2"), 1.0f);
      // The force points straight down, so the final angle is a half turn of either sign.
      EXPECT_NEAR(std::fabs(request.GetFloat("angle2")), 180.0f, 1e-3);
      slideSeen |= slide > 0;
      aimSeen |= aim > 0;
    }
    // Works both ways: an allowed feint must have turned up at least once, a forbidden one in none
    // of the turns.
    EXPECT_EQ(slideSeen, c.slideSeen) << c.pv;
    EXPECT_EQ(aimSeen, c.aimSeen) << c.pv;
  }
}

TEST_F(SwingRequestTest, OpeningRequestShowsFullPowerWithoutFeints) {
  const EventArgs request = SwingSchedule::OpeningRequest({0.0f, -1.0f, 0.0f});
  EXPECT_EQ(CountKeys(request, kAlwaysKeys), 7);
  EXPECT_EQ(CountKeys(request, kSlideKeys) + CountKeys(request, kAimKeys), 0);
  EXPECT_FLOAT_EQ(request.GetFloat("force2"), 1.0f);
  EXPECT_GE(request.GetFloat("waitTime1"), 1.5f);
  EXPECT_LE(request.GetFloat("waitTime1"), 4.0f);
}

TEST_F(SwingRequestTest, StrikeImpulseClampsTheBoostedMagnitude) {
  const float full = GameData::StrikerForce(AILogic::AI::striker) * 29.0f;
  struct Case {
    float magnitude, forceOffset, expected;
  };
  // The magnitude is multiplied by forceOffset first and then held between 1 and full: 0.5 * 1.2 =
  // 0.6 rises to 1, 10 * 1.2 = 12 passes, and full * 1.3 drops back to full. Clamping before the
  // boost would let the last of these exceed full power.
  const Case cases[] = {{0.5f, 1.2f, 1.0f}, {10.0f, 1.2f, 12.0f}, {full, 1.3f, full}, {0.0f, 1.1f, 1.0f}};
  for (const Case& c : cases) {
    AILogic::PlanResult plan;
    plan.force = Force{engine::Vector3(0.6f, -0.8f, 0.0f), c.magnitude};
    plan.forceOffset = c.forceOffset;
    const engine::Vector2 impulse = AILogic::AIPlanner::StrikeImpulse(plan);
    EXPECT_NEAR(impulse.Magnitude(), c.expected, 1e-3) << c.magnitude;
    // The direction (0.6, -0.8) has length 1, so x over the magnitude must still be 0.6: clamping
    // changes the strength, not the aim.
    EXPECT_NEAR(impulse.x / impulse.Magnitude(), 0.6f, 1e-4);
  }
}

}  // namespace
