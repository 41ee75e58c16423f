#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ai/AI.h"
#include "ai/GoalPath.h"
#include "AiFixture.h"
#include "core/Tool.h"
#include "engine/base/Random.h"

using AILogic::AI;

namespace {

using PlacementTest = AiFixture;

struct PlacementCase {
  const char* name;
  std::vector<Line> swing;
  engine::Vector3 target;
  engine::Vector3 contact;
  int level;
  float min;  // SwingPosX always lies in [min, max]
  float max;
};

TEST_F(PlacementTest, StrikerLandsWhereTheRulesPutIt) {
  // A target straight below the contact, so a full hit wants the striker
  // right above it on the baseline.
  const PlacementCase cases[] = {
      {"free line: near the full hit", {Line(-2.8f, 2.8f)}, {1, -3}, {1, 0}, 0, 0.7f, 1.3f},
      {"free line near an end: clamped to the interval", {Line(-2.8f, 2.8f)}, {2.7f, -3}, {2.7f, 0}, 0, 2.4f, 2.8f},
      // The crossing exactly at an interval end does not count as inside.
      {"crossing at the end, weak", {Line(-2.8f, 1.0f)}, {1, -3}, {1, 0}, 0, 0.9f, 1.0f},
      {"crossing at the end, strong", {Line(-2.8f, 1.0f)}, {1, -3}, {1, 0}, 50, 0.6f, 0.8f},
      {"best end is an interval start", {Line(1.2f, 2.8f)}, {1, -3}, {1, 0}, 99, 1.4f, 1.6f},
      // The baseline's own ends are used as they are.
      {"best end is the baseline end", {Line(-2.8f, -2.0f)}, {-4, -3}, {-4, 0}, 50, -2.8f, -2.8f},
      // A narrow gap where both ends hit nearly full: near its middle.
      {"narrow gap, weak", {Line(0.1f, 0.3f)}, {0, -3}, {0, 0}, 0, 0.195f, 0.205f},
      {"narrow gap, strong", {Line(0.1f, 0.3f)}, {0, -3}, {0, 0}, 99, 0.18f, 0.22f},
      // The first interval holding the crossing wins.
      {"two intervals", {Line(-2.8f, -1.0f), Line(-0.5f, 2.8f)}, {0, -3}, {0, 0}, 0, -0.3f, 0.3f},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    AI::level = c.level;
    float lowest = 1e9f;
    float highest = -1e9f;
    for (int seed = 1; seed <= 40; ++seed) {
      engine::GameRandom().Seed(static_cast<std::uint64_t>(seed));
      AILogic::GoalPath path;
      path.swing.lines = c.swing;
      path.SetSwingPos(c.target, c.contact);
      lowest = std::min(lowest, path.SwingPosX());
      highest = std::max(highest, path.SwingPosX());
    }
    EXPECT_GE(lowest, c.min - 1e-4f);
    EXPECT_LE(highest, c.max + 1e-4f);
    // The draws really spread over the allowed range (a fixed offset would not).
    if (c.max - c.min > 0.05f) {
      EXPECT_GT(highest - lowest, (c.max - c.min) * 0.5f);
    }
  }
}

TEST_F(PlacementTest, NoFreeIntervalLeavesThePlacement) {
  AILogic::GoalPath path;
  path.SetSwingPos(1.5f);
  path.swing.lines.clear();
  path.SetSwingPos({0, -3}, {0, 0});
  EXPECT_EQ(path.SwingPosX(), 1.5f);
}

TEST_F(PlacementTest, VirtualPlacementAimsAtTheTargetItem) {
  AILogic::GoalPath path;
  path.hole = AILogic::Hole::AtLocal(2, {4.68f, -4.63f});
  path.hitPos = engine::Vector3(1.0f, 0.0f) + (engine::Vector3(1.0f, 0.0f) - path.hole->local).Normalized() * 0.655f;
  path.SetSwingPos();
  // On the line from the pocket through the contact, give or take the 0.3 offset.
  engine::Vector3 crossing;
  ASSERT_TRUE(Tool::GetLineIntersection(ShareClass::pLeftUp, ShareClass::pRightUp, path.hole->local, path.hitPos,
                                        crossing));
  EXPECT_NEAR(path.SwingPosX(), crossing.x, 0.3f + 1e-4f);
}

TEST_F(PlacementTest, RandomPlacementCoversTheBaseline) {
  float lowest = 1e9f;
  float highest = -1e9f;
  for (int i = 0; i < 200; ++i) {
    AILogic::GoalPath path;
    path.SetSwingRandomPos();
    lowest = std::min(lowest, path.SwingPosX());
    highest = std::max(highest, path.SwingPosX());
  }
  EXPECT_GE(lowest, -2.8f);
  EXPECT_LE(highest, 2.8f);
  EXPECT_LT(lowest, -2.0f);
  EXPECT_GT(highest, 2.0f);
}

}  // namespace
