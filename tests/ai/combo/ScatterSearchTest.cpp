#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ComboFixture.h"
#include "ai/AI.h"
#include "ai/ScatterPath.h"
#include "ai/combo/IsolatedPath.h"
#include "ai/combo/Scatter.h"
#include "ai/combo/SidePath.h"
#include "core/CircleUtils.h"
#include "data/GameData.h"

using AILogic::AI;
using AILogic::BallPtr;
using AILogic::GoalPathPtr;
using engine::Vector3;

namespace {

class ScatterSearchTest : public ComboFixture {
 protected:
  // Classify and one search on the pieces given.
  template <class Step>
  std::vector<GoalPathPtr> Run(std::vector<BallPtr> pieces, Step step, Mode mode = Mode::Carrom) {
    Snapshot(std::move(pieces), mode);
    scatter.Classify();
    (scatter.*step)();
    return scatter.paths;
  }
  AILogic::Scatter scatter;
};

float Degrees(float radians) { return radians * 180.0f / 3.14159265f; }

TEST_F(ScatterSearchTest, IsolatedPushStandsAtAnEndAndHitsOffCentre) {
  // Angles of the approach from the chosen baseline end, worked out by hand.
  const float corner = 180.0f - Degrees(std::atan2(3.5f, 2.8f));  // from (-2.8, 3.5) to (0, 0) against +x
  struct Case {
    const char* name;
    Vector3 piece;
    float swingX;
    float angle;
    Vector3 push;  // the axis hitPos is moved along, from the piece's centre
  };
  const Case cases[] = {
      // Lower quarter: both ends give the same angle; the left end came first.
      {"lower quarter", {0, 0}, -2.8f, corner, {-1, 0}},
      {"upper quarter", {0, 2}, -2.8f, 180.0f - Degrees(std::atan2(1.5f, 2.8f)), {-1, 0}},
      {"left quarter", {-3, 0}, -2.8f, 180.0f - Degrees(std::atan2(0.2f, 3.5f)), {0, 1}},
      {"right quarter", {3, 0}, 2.8f, 180.0f - Degrees(std::atan2(0.2f, 3.5f)), {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AI::paths.clear();
    const auto paths = Run({Piece(BallType::Black, c.piece)}, &AILogic::Scatter::IsolatedSearch);
    ASSERT_EQ(paths.size(), 1u);
    auto path = std::dynamic_pointer_cast<AILogic::IsolatedPath>(paths[0]);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->type, PathType::Scatter);
    EXPECT_FLOAT_EQ(path->SwingPosX(), c.swingX);
    EXPECT_NEAR(path->angle, c.angle, 1e-3f);
    // Between 0.2 and 0.8 of the contact distance along the push axis.
    const Vector3 offset = path->hitPos - c.piece;
    const float along = offset.x * c.push.x + offset.y * c.push.y;
    EXPECT_NEAR(std::fabs(offset.x * c.push.y - offset.y * c.push.x), 0.0f, 1e-5f);
    EXPECT_GE(along, 0.65f * 0.2f - 1e-5f);
    EXPECT_LE(along, 0.65f * 0.8f + 1e-5f);

    path->SetSwingPos();  // the generator's placement stays
    EXPECT_FLOAT_EQ(path->SwingPosX(), c.swingX);
    path->Evaluate();
    EXPECT_NEAR(path->pv, c.angle / 145.0f, 1e-4f);
    scatter.paths.clear();
  }
}

TEST_F(ScatterSearchTest, OnlyTheBestIsolatedPieceGetsAPush) {
  BallPtr middle = Piece(BallType::Black, 0.0f, 0.0f);
  BallPtr left = Piece(BallType::Black, -3.0f, 0.0f);  // approached almost head-on
  BallPtr white = Piece(BallType::White, 3.0f, -2.0f);
  const auto paths = Run({middle, left, white}, &AILogic::Scatter::IsolatedSearch);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0]->HitBall(), left);
}

TEST_F(ScatterSearchTest, IsolatedWeightFollowsTheLonelyPiecesOfEachSide) {
  struct Case {
    int own;
    int other;
    float weight;
  };
  // Integer division: 3 against 2 is not yet twice as many.
  const Case cases[] = {{1, 0, 1.25f}, {1, 1, 0.4f}, {2, 1, 1.25f}, {3, 2, 0.4f}, {4, 2, 1.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.own << " own, " << c.other << " other");
    std::vector<BallPtr> pieces;
    for (int i = 0; i < c.own; ++i) pieces.push_back(Piece(BallType::Black, -3.0f + 1.5f * i, -1.0f));
    for (int i = 0; i < c.other; ++i) pieces.push_back(Piece(BallType::White, -3.0f + 1.5f * i, -3.0f));
    scatter.paths.clear();
    const auto paths = Run(pieces, &AILogic::Scatter::IsolatedSearch);
    EXPECT_FLOAT_EQ(AILogic::IsolatedPath::_pvAngleCoe, c.weight);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_FLOAT_EQ(paths[0]->PvAngleCoe(), c.weight);
  }
  // Without own lonely pieces the weight of the last search stays.
  scatter.paths.clear();
  EXPECT_TRUE(Run({Piece(BallType::White, 0.0f, 0.0f)}, &AILogic::Scatter::IsolatedSearch).empty());
  EXPECT_FLOAT_EQ(AILogic::IsolatedPath::_pvAngleCoe, 1.25f);
}

TEST_F(ScatterSearchTest, IsolatedPushGoesStraightAtSeventyPercentPower) {
  const auto paths = Run({Piece(BallType::Black, 0.0f, 0.0f)}, &AILogic::Scatter::IsolatedSearch);
  ASSERT_EQ(paths.size(), 1u);
  AI::angleOffset = 5.0f;  // a push has no aim error
  const Force force = paths[0]->SetForce();
  const Vector3 expected = (paths[0]->hitPos - Vector3(-2.8f, 3.5f, 0.0f)).Normalized();
  EXPECT_NEAR(force.dir.x, expected.x, 1e-5f);
  EXPECT_NEAR(force.dir.y, expected.y, 1e-5f);
  EXPECT_NEAR(force.magnitude, GameData::StrikerForce(AI::striker) * 29.0f * 0.7f, 1e-4f);
}

TEST_F(ScatterSearchTest, ClusteredOwnPiecesAreSentTowardsTheirNearestPocket) {
  struct Case {
    const char* name;
    Vector3 centre;
    BallType centreType;
    size_t paths;
    Vector3 pocket;  // the nearest, ties to the earlier pocket
  };
  const Case cases[] = {
      {"nearest is bottom right", {1, -1}, BallType::Black, 1, ShareClass::HolesPos[2]},
      {"all pockets equally far", {0, 0}, BallType::Queen, 1, ShareClass::HolesPos[0]},
      {"the player's piece", {1, -1}, BallType::White, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The neighbours are the other colour, with one neighbour each: no paths of their own.
    const BallType other = c.centreType == BallType::White ? BallType::Black : BallType::White;
    std::vector<BallPtr> pieces{Piece(c.centreType, c.centre), Piece(other, c.centre + Vector3(0.8f, 0, 0)),
                                Piece(other, c.centre + Vector3(-0.8f, 0, 0)),
                                Piece(other, c.centre + Vector3(0, -0.8f, 0))};
    scatter.paths.clear();
    const auto paths = Run(pieces, &AILogic::Scatter::ClusterSearch);
    ASSERT_EQ(paths.size(), c.paths);
    if (c.paths == 0) continue;
    EXPECT_EQ(paths[0]->type, PathType::Scatter);
    EXPECT_TRUE(std::dynamic_pointer_cast<AILogic::ScatterPath>(paths[0]));
    const Vector3 expected = c.centre + (c.centre - c.pocket).Normalized() * 0.65f;
    EXPECT_NEAR(paths[0]->hitPos.x, expected.x, 1e-5f);
    EXPECT_NEAR(paths[0]->hitPos.y, expected.y, 1e-5f);
  }
}

TEST_F(ScatterSearchTest, CushionPiecesGetAShotTowardsEachEndOfTheirCushion) {
  struct Case {
    const char* name;
    Vector3 piece;
    int first;
    int second;
  };
  const Case cases[] = {
      {"top cushion", {1, 4.7f}, 0, 1},
      {"bottom cushion", {1, -4.7f}, 2, 3},
      {"left cushion", {-4.7f, 1}, 0, 3},
      {"right cushion", {4.7f, 1}, 1, 2},
      {"top right corner: the top cushion decides", {4.7f, 4.7f}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scatter.paths.clear();
    const auto paths = Run({Piece(BallType::Black, c.piece)}, &AILogic::Scatter::SideSearch);
    ASSERT_EQ(paths.size(), 2u);
    const int pockets[] = {c.first, c.second};
    for (int i = 0; i < 2; ++i) {
      auto path = std::dynamic_pointer_cast<AILogic::SidePath>(paths[static_cast<size_t>(i)]);
      ASSERT_TRUE(path);
      EXPECT_EQ(path->type, PathType::Scatter);
      EXPECT_EQ(path->hole->index, pockets[i]);
      EXPECT_FALSE(path->abandon);
      // The aim point lies on the pocket line, behind the piece, within the contact distance.
      const Vector3 back = (c.piece - path->hole->local).Normalized();
      const Vector3 offset = path->hitPos - c.piece;
      EXPECT_NEAR(offset.x * back.y - offset.y * back.x, 0.0f, 1e-5f);
      EXPECT_GE(offset.x * back.x + offset.y * back.y, -1e-5f);
      EXPECT_LE(offset.Magnitude(), 0.65f + 1e-5f);
    }
  }
}

TEST_F(ScatterSearchTest, CushionShotIsAbandonedWhenAPieceIsInTheWay) {
  BallPtr own = Piece(BallType::Black, 1.0f, -4.7f);
  struct Case {
    const char* name;
    Vector3 other;
    bool towardsRightAbandoned;  // pocket 2
    bool towardsLeftAbandoned;   // pocket 3
  };
  const Case cases[] = {
      {"on the way to the right pocket", {3.0f, -4.65f}, true, false},
      // Beside it on the left: on the way to the left pocket, and overlapping
      // the aim point for the right one, which lies behind the piece.
      {"beside the piece on the left", {0.4f, -4.7f}, true, true},
      {"well clear", {0.0f, -2.5f}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scatter.paths.clear();
    const auto paths = Run({own, Piece(BallType::White, c.other)}, &AILogic::Scatter::SideSearch);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0]->abandon, c.towardsRightAbandoned);
    EXPECT_EQ(paths[1]->abandon, c.towardsLeftAbandoned);
  }
}

TEST_F(ScatterSearchTest, TangentShadowCoversTheBaselineBehindAPiece) {
  struct Case {
    const char* name;
    Vector3 hitPos;
    Vector3 piece;
    float inner;  // the shadow runs from -inner to inner
  };
  // Tangent lines through hitPos at asin(0.65 / distance) to the centre
  // line cross the baseline at ±(3.5 - hitPos.y)·tan of that angle:
  // ±1.4002 below the baseline, ±0.4511 above it.
  const Case cases[] = {
      {"contact below the baseline", {0, 0}, {0, 1.75f}, 1.4002f},
      {"contact beyond the baseline", {0, 4.2f}, {0, 3.0f}, 0.4511f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vector3 a;
    Vector3 b;
    ASSERT_TRUE(CircleUtils::CircleTangents_2(c.piece, 0.65f, c.hitPos, a, b));
    Swing swing;
    scatter.SubtractTangentShadow(c.hitPos, a, b, swing);
    ASSERT_EQ(swing.lines.size(), 2u) << Lines(swing);
    EXPECT_FLOAT_EQ(swing.lines[0].x1, -2.8f);
    EXPECT_NEAR(swing.lines[0].x2, -c.inner, 1e-3f);
    EXPECT_NEAR(swing.lines[1].x1, c.inner, 1e-3f);
    EXPECT_FLOAT_EQ(swing.lines[1].x2, 2.8f);
  }
}

TEST_F(ScatterSearchTest, ThinkEndsWithTheFallback) {
  Snapshot({Piece(BallType::Black, 0.0f, 0.0f), Piece(BallType::Queen, -3.0f, -3.0f)});
  scatter.Think();
  EXPECT_TRUE(scatter.paths.empty());
  // The isolated push, the queen hit, then the fallback.
  ASSERT_EQ(AI::paths.size(), 3u);
  EXPECT_EQ(AI::paths[0]->type, PathType::Scatter);
  EXPECT_EQ(AI::paths[1]->type, PathType::Queen);
  EXPECT_EQ(AI::paths[2]->type, PathType::Minimum);

  // No piece at all: nothing to propose, not even the fallback.
  AI::paths.clear();
  Snapshot({});
  scatter.Think();
  EXPECT_TRUE(AI::paths.empty());
}

}  // namespace
