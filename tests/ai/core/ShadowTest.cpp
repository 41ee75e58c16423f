#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "ai/GoalPath.h"
#include "ai/Search.h"
#include "AiFixture.h"

namespace {

// The shadow routine is the base's; any generator shows it.
class Probe : public AILogic::Search {
 public:
  void Think() override {}
};

using ShadowTest = AiFixture;

TEST_F(ShadowTest, BlockerCutsItsShadowOutOfTheSwing) {
  struct Case {
    const char* name;
    engine::Vector3 hitPos;
    engine::Vector3 piece;
    float left;  // the subtracted stretch
    float right;
  };
  const Case cases[] = {
      // Both tangent lines cross the baseline.
      {"between contact and baseline", {0.0f, 0.0f}, {0.0f, 2.0f}, -1.20280f, 1.20280f},
      {"on the baseline", {1.0f, 0.0f}, {1.0f, 3.5f}, 0.33850f, 1.66150f},
      // Its tangent points lie beyond the baseline: its own width there decides.
      {"straddling the baseline", {1.0f, 2.0f}, {1.0f, 4.0f}, 0.57689f, 1.42311f},
      // Contact beyond the baseline: the striker travels upwards past the piece.
      {"contact behind the baseline", {0.0f, 4.2f}, {0.0f, 3.5f}, -1.75130f, 1.75130f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Probe search;
    AILogic::GoalPath path;
    engine::Vector3 left;
    engine::Vector3 right;
    ASSERT_TRUE(search.CalculatedIntersection(c.hitPos, path, c.piece, left, right));
    EXPECT_NEAR(left.x, c.left, 1e-3f);
    EXPECT_NEAR(right.x, c.right, 1e-3f);
    ASSERT_EQ(path.swing.lines.size(), 2u);
    EXPECT_NEAR(path.swing.lines[0].x2, c.left, 1e-3f);
    EXPECT_NEAR(path.swing.lines[1].x1, c.right, 1e-3f);
  }
}

TEST_F(ShadowTest, PieceOverlappingTheContactRejectsIt) {
  Probe search;
  AILogic::GoalPath path;
  EXPECT_FALSE(search.CalculatedIntersection({0.0f, 0.0f}, path, {0.0f, 0.649f}));
  EXPECT_EQ(path.swing.lines, std::vector<Line>{Line(-2.8f, 2.8f)});
  EXPECT_TRUE(search.CalculatedIntersection({0.0f, 0.0f}, path, {0.0f, -0.65f}));
}

TEST_F(ShadowTest, PieceOutOfEveryTravelLineLeavesTheSwing) {
  const engine::Vector3 pieces[] = {{4.0f, 0.0f}, {0.0f, -1.0f}, {-3.6f, 3.5f}};
  for (const engine::Vector3& piece : pieces) {
    Probe search;
    AILogic::GoalPath path;
    engine::Vector3 left;
    engine::Vector3 right;
    EXPECT_TRUE(search.CalculatedIntersection({0.0f, 0.0f}, path, piece, left, right));
    EXPECT_EQ(left, search.pLeft);
    EXPECT_EQ(right, search.pRight);
    EXPECT_EQ(path.swing.lines, std::vector<Line>{Line(-2.8f, 2.8f)});
  }
}

// What is left of the swing is where the striker really gets through: from
// every remaining baseline point the travel to the contact keeps clear of
// the blocker, and the stretch cut out is where it would not.
TEST_F(ShadowTest, RemainingSwingIsClearOfTheBlocker) {
  const engine::Vector3 hitPos(0.3f, -0.5f);
  const engine::Vector3 blocker(-0.4f, 1.6f);
  Probe search;
  AILogic::GoalPath path;
  ASSERT_TRUE(search.CalculatedIntersection(hitPos, path, blocker));
  auto clearance = [&](float x) {
    const engine::Vector3 start(x, 3.5f);
    const engine::Vector3 travel = hitPos - start;
    const float t = std::clamp(engine::Vector3::Dot(blocker - start, travel) / travel.SqrMagnitude(), 0.0f, 1.0f);
    return engine::Vector3::Distance(start + travel * t, blocker);
  };
  ASSERT_EQ(path.swing.lines.size(), 2u);
  for (float x = -2.8f; x <= 2.8f; x += 0.01f) {
    bool free = false;
    bool nearBoundary = false;
    for (const Line& line : path.swing.lines) {
      free = free || (line.x1 <= x && x <= line.x2);
      nearBoundary = nearBoundary || std::abs(x - line.x1) < 0.02f || std::abs(x - line.x2) < 0.02f;
    }
    if (nearBoundary) continue;
    if (free) {
      EXPECT_GE(clearance(x), 0.65f - 1e-3f) << x;
    } else {
      EXPECT_LE(clearance(x), 0.65f + 1e-3f) << x;
    }
  }
}

}  // namespace
