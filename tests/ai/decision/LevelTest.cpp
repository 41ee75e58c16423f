/*
 * Checks how the AI's level shapes its aim error, shot power and foul reach, and what a turn's
 * setup leaves in the shared AI state. The bounds are worked out again here as formulas of the
 * level and compared with many random draws.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ai/decision/Decision.h"
#include "DecisionFixture.h"

using AILogic::Decision;

namespace {

using LevelTest = DecisionFixture;

TEST_F(LevelTest, AimErrorAndPowerStayInTheLevelsBounds) {
  for (int level = 1; level <= 99; ++level) {
    const float l = static_cast<float>(level);
    // Falls from 1.495 at level 1 to 1.005 at level 99, passing 1.05 at level 90. Above that the
    // two ends of the range swap, hence the fmin and fmax below.
    const float powerHigh = 1.0f + 0.5f - 0.005f * l;
    bool bothSigns[2] = {false, false};
    for (int draw = 0; draw < 60; ++draw) {
      const float aim = Decision::DrawAngleOffset(level);
      // The lowest levels have a minimum error as well: level 1 misses by 0.6 to 1.19. At level 4
      // that minimum would reach 0, so from there just the upper bound is checked.
      if (level < 4) {
        EXPECT_GE(std::fabs(aim), (0.08f - 0.02f * l) * 10.0f - 1e-4f) << level;
        EXPECT_LE(std::fabs(aim), (0.12f - 0.001f * l) * 10.0f + 1e-4f) << level;
      } else {
        EXPECT_LE(std::fabs(aim), (0.1f - 0.001f * l) * 10.0f + 1e-4f) << level;
      }
      bothSigns[aim > 0.0f] = true;
      const float power = Decision::DrawForceOffset(level);
      EXPECT_GT(power, 1.0f) << level;
      EXPECT_GE(power, std::fmin(1.05f, powerHigh) - 1e-4f) << level;
      EXPECT_LE(power, std::fmax(1.05f, powerHigh) + 1e-4f) << level;
    }
    if (level < 99) {
      EXPECT_TRUE(bothSigns[0] && bothSigns[1]) << level;
    }
  }
}

TEST_F(LevelTest, FoulReachGrowsToThreeByLevelForty) {
  EXPECT_FLOAT_EQ(Decision::FoulReach(1), 0.0f);
  EXPECT_NEAR(Decision::FoulReach(20), 1.46f, 0.01f);
  EXPECT_FLOAT_EQ(Decision::FoulReach(50), 3.0f);
  EXPECT_FLOAT_EQ(Decision::FoulReach(99), 3.0f);
  // Compares neighbouring levels, to catch a dip between the sampled values.
  for (int level = 2; level <= 99; ++level) EXPECT_GE(Decision::FoulReach(level), Decision::FoulReach(level - 1));
}

TEST_F(LevelTest, InitDataDrawsThisTurnsOffsets) {
  AILogic::AI::level = 99;
  // A leftover path, so that the clearing done by InitData shows.
  AILogic::AI::paths = {PathWorth(1.0f)};
  Decision::InitData();
  EXPECT_TRUE(AILogic::AI::paths.empty());
  EXPECT_LE(std::fabs(AILogic::AI::angleOffset), 0.0101f);
  EXPECT_GE(AILogic::AI::forceOffset, 1.005f - 1e-4f);
  EXPECT_LE(AILogic::AI::forceOffset, 1.05f + 1e-4f);
}

TEST_F(LevelTest, PocketPointsAreThePocketsAndTheirCushionImages) {
  const auto points = Decision::PocketPoints();
  // Four pockets, then four images for each: 4 + 4 * 4.
  ASSERT_EQ(points.size(), 20u);
  EXPECT_FLOAT_EQ(points[0].x, ShareClass::HolesPos[0].x);
  // Top left's images: across the top, bottom, left and right cushions.
  EXPECT_NEAR(points[4].y, 9.45f - 4.63f, 1e-4);
  EXPECT_NEAR(points[5].y, -9.45f - 4.63f, 1e-4);
  EXPECT_NEAR(points[6].x, -9.45f + 4.68f, 1e-4);
  EXPECT_NEAR(points[7].x, 9.45f + 4.68f, 1e-4);
}

}  // namespace
