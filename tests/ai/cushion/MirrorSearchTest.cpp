#include "ai/cushion/MirrorSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "CushionFixture.h"
#include "ai/AI.h"
#include "ai/Hole.h"
#include "ai/cushion/CarromMirror.h"
#include "ai/cushion/MirrorPath.h"

namespace cushion_test {
namespace {

using AILogic::AI;
using AILogic::Ball;
using AILogic::Dir;
using AILogic::Hole;
using AILogic::Mirror;
using AILogic::MirrorPathP;
using AILogic::MirrorPathPtr;
using AILogic::MirrorPathS;
using AILogic::MirrorSearch;

class OpenCarromMirror : public AILogic::CarromMirror {
 protected:
  bool GateClosed() const override { return false; }
};

class MirrorSearchTest : public CushionTest {
 protected:
  // A path whose striker can only stand at x: a one-point swing places it
  // there without any random offset.
  static std::shared_ptr<MirrorPathS> KickPath(engine::Vector3 image, engine::Vector3 pocketImage, float strikerX) {
    auto ball = Ball::AtLocal(BallType::Black, -1, image);
    auto hole = Hole::AtLocal(2, pocketImage);
    auto path = std::make_shared<MirrorPathS>(ball, hole, hole);
    path->hitPos = image + (image - pocketImage).Normalized() * 0.65f;
    path->swing.lines = {Line(strikerX, strikerX)};
    return path;
  }
};

TEST_F(MirrorSearchTest, PathsWhoseStrikerRunsOverAPocketAreDropped) {
  // Two paths whose striker travel passes the top-left pocket, one after
  // the other, then one straight up the middle.
  const auto overPocket = KickPath({-5.5f, 5.65f, 0.0f}, {-5.5f, 15.65f, 0.0f}, -2.8f);
  const auto overPocketToo = KickPath({-5.4f, 5.65f, 0.0f}, {-5.4f, 15.65f, 0.0f}, -2.8f);
  const auto clear = KickPath({0.0f, 6.65f, 0.0f}, {0.0f, 16.65f, 0.0f}, 0.0f);
  std::vector<MirrorPathPtr> paths = {overPocket, overPocketToo, clear};
  MirrorSearch::HoleCheck(paths, Mirror::CheckHoles(Dir::Up, Mirror::kKickMirrorSum));
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0], clear);
  EXPECT_FLOAT_EQ(clear->SwingPosX(), 0.0f);
  EXPECT_FLOAT_EQ(overPocket->SwingPosX(), -2.8f);  // placed before it was judged
}

TEST_F(MirrorSearchTest, MirroredPocketsCountForTheStrikerToo) {
  // The image of the top-right pocket in the top cushion sits at
  // (4.68, 4.82), just beyond the real one: a travel through it is dropped.
  const auto throughImage = KickPath({5.6f, 5.7f, 0.0f}, {5.6f, 15.7f, 0.0f}, 2.8f);
  std::vector<MirrorPathPtr> paths = {throughImage};
  std::vector<engine::Vector3> imagesOnly = Mirror::CheckHoles(Dir::Up, Mirror::kKickMirrorSum);
  imagesOnly.erase(imagesOnly.begin(), imagesOnly.begin() + 4);
  MirrorSearch::HoleCheck(paths, imagesOnly);
  EXPECT_TRUE(paths.empty());
}

TEST_F(MirrorSearchTest, OwnPieceAtContactDistanceNeverAbandonsThePath) {
  // Float rounding may put the recomputed contact a hair inside 0.65 of the
  // piece in some directions; the piece itself must only shadow.
  Board({{BallType::Black, 0.3f, 0.1f}});
  OpenCarromMirror search;
  for (int degrees = 0; degrees < 360; degrees += 7) {
    const float rad = static_cast<float>(degrees) * 3.14159265f / 180.0f;
    const engine::Vector3 pocket = AI::balls[0]->local + engine::Vector3(std::cos(rad), std::sin(rad), 0.0f) * 10.0f;
    auto hole = Hole::AtLocal(0, pocket);
    search.basePaths = {std::make_shared<MirrorPathP>(AI::balls[0], hole, hole)};
    const auto culled = search.OcclusionCulling(AI::balls);
    ASSERT_EQ(culled.size(), 1u);
    EXPECT_FALSE(culled[0]->abandon) << degrees << " degrees";
  }
}

TEST_F(MirrorSearchTest, OcclusionAbandonsOverlapsAndShadowsTheBaseline) {
  struct Case {
    const char* name;
    float blockerY;
    bool abandon;
    bool centreFree;
  };
  // Target (0, 0) sent straight down: the striker's contact is at (0, 0.65).
  const Case cases[] = {
      // An overlap makes the contact impossible; it casts no shadow.
      {"overlapping the contact", 1.1f, true, true},
      {"on the striker's way", 2.0f, false, false},
      {"beside the way", -1.5f, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board({{BallType::Black, 0.0f, 0.0f}, {BallType::White, 0.0f, c.blockerY}});
    OpenCarromMirror search;
    auto hole = Hole::AtLocal(2, {0.0f, -10.0f, 0.0f});
    search.basePaths = {std::make_shared<MirrorPathP>(AI::balls[0], hole, hole)};
    const auto culled = search.OcclusionCulling(AI::balls);
    ASSERT_EQ(culled.size(), 1u);
    EXPECT_EQ(culled[0], search.basePaths[0]);  // the same path object
    EXPECT_EQ(culled[0]->abandon, c.abandon);
    bool centreFree = false;
    for (const Line& line : culled[0]->swing.lines) centreFree = centreFree || (line.x1 < 0.0f && 0.0f < line.x2);
    EXPECT_EQ(centreFree, c.centreFree) << culled[0]->swing.ToString();
  }
}

TEST_F(MirrorSearchTest, AngleIsMeasuredTowardsThePocketImage) {
  auto ball = Ball::AtLocal(BallType::Black, 1, {0.0f, 0.0f, 0.0f});
  auto image = Hole::AtLocal(2, {0.0f, -10.0f, 0.0f});
  auto real = Hole::AtLocal(2, {4.68f, -4.63f, 0.0f});
  MirrorPathP path(ball, image, real);
  path.hitPos = {0.0f, 0.65f, 0.0f};
  struct Case {
    float strikerX;
    float angle;
  };
  for (const Case& c : {Case{0.0f, 180.0f}, Case{2.85f, 135.0f}, Case{-2.85f, 135.0f}}) {
    path.SetSwingPos(c.strikerX);
    EXPECT_NEAR(path.Angle(), c.angle, 1e-3f) << c.strikerX;
  }
  EXPECT_EQ(path.LBOItem().local, image->local);
  EXPECT_EQ(path.GoalDistance(), 10.0f);
}

}  // namespace
}  // namespace cushion_test
