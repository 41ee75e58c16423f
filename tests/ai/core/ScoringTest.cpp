#include <gtest/gtest.h>

#include <cmath>

#include "ai/AI.h"
#include "ai/GoalPath.h"
#include "ai/MinimumPath.h"
#include "ai/ScatterPath.h"
#include "ai/StraightPath.h"
#include "AiFixture.h"

using AILogic::AI;

namespace {

// Scoring and force read the angle and the travel through the virtual
// operations; a path with both fixed shows the formulas alone.
class FixedPath : public AILogic::GoalPath {
 public:
  FixedPath(float angle, float distance) : angle_(angle), distance_(distance) {}
  float Angle() const override { return angle_; }
  float TotalDistance() const override { return distance_; }

 private:
  float angle_;
  float distance_;
};

using ScoringTest = AiFixture;

TEST_F(ScoringTest, ValueRewardsFullHitsOverMiddleDistances) {
  struct Case {
    float angle;
    float distance;
    float pv;
  };
  const Case cases[] = {
      {180.0f, 5.0f, 1.4f},        // the best there is
      {180.0f, 2.0f, 1.4f},        // middle range starts at 2 ...
      {180.0f, 8.0f, 1.4f},        // ... and ends at 8
      {180.0f, 1.0f, 0.80741f},    // too short to aim
      {180.0f, 15.0f, 0.6f},       // too long
      {100.0f, 5.0f, 0.08889f},    // a thin cut is weighted down by 0.222
      {120.0f, 5.0f, 0.36190f},
      {120.0f, 1.0f, -0.03315f},   // thin and short: below nothing
      {90.0f, 5.0f, 0.0f},         // worthless from 90 down
      {45.0f, 5.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "angle " << c.angle << " distance " << c.distance);
    FixedPath path(c.angle, c.distance);
    path.Evaluate();
    EXPECT_NEAR(path.pv, c.pv, 1e-4f);
  }
}

TEST_F(ScoringTest, ForceGrowsWithTravelAndThinCuts) {
  struct Case {
    float angle;
    float distance;
    float magnitude;
  };
  const Case cases[] = {
      {180.0f, 4.4f, 13.7931f},
      {135.0f, 4.4f, 20.6897f},  // 1.5 times the straight force
      {90.0f, 4.4f, 27.5862f},   // not clamped below 135
      {180.0f, 1.1f, 6.89655f},
  };
  for (const Case& c : cases) {
    FixedPath path(c.angle, c.distance);
    EXPECT_NEAR(path.GetForceMagnitude(), c.magnitude, 1e-3f);
  }
}

// A puck at the origin, the striker straight above it and the pocket
// straight below: a full hit.
class ShotTest : public AiFixture {
 protected:
  AILogic::StraightPath StraightDown() {
    AILogic::StraightPath path(Piece(BallType::Black, 0.0f, 0.0f), AILogic::Hole::AtLocal(3, {0.0f, -2.5f}));
    path.hitPos = {0.0f, 0.655f};
    path.SetSwingPos(0.0f);
    return path;
  }
};

TEST_F(ShotTest, GeometryOfAFullHit) {
  AILogic::StraightPath path = StraightDown();
  // acos loses a few hundredths of a degree next to 180 in floats.
  EXPECT_NEAR(path.Angle(), 180.0f, 0.05f);
  EXPECT_NEAR(path.TotalDistance(), 2.845f + 3.155f, 1e-4f);
  EXPECT_NEAR(path.GoalDistance(), 2.5f, 1e-5f);
  path.Evaluate();
  EXPECT_NEAR(path.pv, 1.4f, 1e-3f);
  EXPECT_EQ(path.ToString(), "Ball:1    Hole:3");
}

TEST_F(ShotTest, FullHitAimsStraightAtTheContact) {
  AILogic::StraightPath path = StraightDown();
  const Force force = path.SetForce();
  EXPECT_NEAR(force.dir.x, 0.0f, 1e-5f);
  EXPECT_NEAR(force.dir.y, -1.0f, 1e-5f);
  EXPECT_EQ(force.dir.z, 0.0f);
  EXPECT_NEAR(force.magnitude, std::sqrt(6.0f / 1.1f) / 0.145f, 0.01f);
  EXPECT_EQ(path.hitPos, engine::Vector3(0.0f, 0.655f));
}

// The aim error turns the travel, taken as a point, about the striker's
// world position: with the board at (0, 0.5) and 10 degrees, the travel
// (0, -2.845) becomes S + R(10°)·((0, -2.845) - S) with S = (0, 4).
TEST_F(ShotTest, AimErrorTurnsAboutTheStriker) {
  AILogic::StraightPath path = StraightDown();
  AI::angleOffset = 10.0f;
  const Force force = path.SetForce();
  const float c = std::cos(10.0f * 3.14159265f / 180.0f);
  const float s = std::sin(10.0f * 3.14159265f / 180.0f);
  const engine::Vector3 expected = engine::Vector3(6.845f * s, 4.0f - 6.845f * c).Normalized();
  EXPECT_NEAR(force.dir.x, expected.x, 1e-4f);
  EXPECT_NEAR(force.dir.y, expected.y, 1e-4f);
}

// A 140-degree cut: the contact turns 6 degrees about the piece (with the
// board at the origin, so world and local agree), the aim stays.
TEST_F(ShotTest, ThinCutMovesTheContactNotTheAim) {
  ShareClass::SetBoardOffset({0.0f, 0.0f, 0.0f});
  AILogic::StraightPath path(Piece(BallType::Black, 0.0f, 0.0f), AILogic::Hole::AtLocal(3, {0.0f, -4.0f}));
  path.hitPos = {0.0f, 0.655f};
  path.SetSwingPos(2.845f * std::tan(40.0f * 3.14159265f / 180.0f));
  ASSERT_NEAR(path.Angle(), 140.0f, 1e-2f);
  const engine::Vector3 aim = (path.hitPos - path.StrikerLocal()).Normalized();

  const Force force = path.SetForce();
  EXPECT_NEAR(force.dir.x, aim.x, 1e-5f);
  EXPECT_NEAR(force.dir.y, aim.y, 1e-5f);
  const float turn = 6.0f * 3.14159265f / 180.0f;
  EXPECT_NEAR(path.hitPos.x, -0.655f * std::sin(turn), 1e-4f);
  EXPECT_NEAR(path.hitPos.y, 0.655f * std::cos(turn), 1e-4f);
  EXPECT_NEAR(force.magnitude, path.GetForceMagnitude(), 1e-5f);
}

TEST_F(ShotTest, NearlyFullHitKeepsTheContact) {
  AILogic::StraightPath path(Piece(BallType::Black, 0.0f, 0.0f), AILogic::Hole::AtLocal(3, {0.0f, -4.0f}));
  path.hitPos = {0.0f, 0.655f};
  path.SetSwingPos(2.845f * std::tan(15.0f * 3.14159265f / 180.0f));  // 165 degrees
  path.SetForce();
  EXPECT_EQ(path.hitPos, engine::Vector3(0.0f, 0.655f));
}

TEST_F(ScoringTest, SpreadPathsAimAtThePiece) {
  AILogic::ScatterPath path(Piece(BallType::Black, 1.0f, 1.0f));
  EXPECT_EQ(path.item.local, engine::Vector3(1.0f, 1.0f));
  EXPECT_EQ(path.item.pos, engine::Vector3(1.0f, 1.5f));
  EXPECT_EQ(path.LBOItem().local, path.item.local);
  EXPECT_EQ(path.hole, nullptr);
  path.hitPos = {1.0f, 1.5f};
  path.SetSwingPos(1.0f);
  EXPECT_NEAR(path.TotalDistance(), 4.0f, 1e-5f);
  path.Evaluate();
  EXPECT_EQ(path.pv, 0.5f);
  EXPECT_EQ(path.PvAngleCoe(), 0.4f);

  AILogic::MinimumPath fallback(Piece(BallType::Black, 1.0f, 1.0f));
  fallback.Evaluate();
  EXPECT_EQ(fallback.pv, 0.1f);
  EXPECT_EQ(fallback.PvAngleCoe(), 0.4f);
}

}  // namespace
