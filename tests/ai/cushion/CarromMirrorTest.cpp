#include "ai/cushion/CarromMirror.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "CushionFixture.h"
#include "ai/AI.h"
#include "ai/PathType.h"

namespace cushion_test {
namespace {

using AILogic::AI;
using AILogic::CarromMirror;
using AILogic::Dir;
using AILogic::Mirror;

// The generator with its random gate held open.
class OpenCarromMirror : public CarromMirror {
 protected:
  bool GateClosed() const override { return false; }
};

class CarromMirrorTest : public CushionTest {
 protected:
  // Runs the search alone for one cushion on the current snapshot.
  std::vector<AILogic::MirrorPathPtr> Search(Dir cushion) {
    search.dir = cushion;
    search.SearchPath(Mirror::MirrorHoles(AI::holes, cushion, Mirror::kBankMirrorSum),
                      Mirror::MirrorBalls(AI::balls, cushion, Mirror::kBankMirrorSum));
    return search.basePaths;
  }
  OpenCarromMirror search;
};

TEST_F(CarromMirrorTest, GateOpensMoreOftenForAStrongerOpponent) {
  struct Case {
    float u;
    int level;
    bool closed;
  };
  const Case cases[] = {{0.79f, 1, true}, {0.8f, 1, false}, {0.49f, 50, true},
                        {0.5f, 50, false}, {0.19f, 99, true}, {0.2f, 99, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.u) + " at level " + std::to_string(c.level));
    EXPECT_EQ(CarromMirror::GateClosedFor(c.u, c.level), c.closed);
  }
}

TEST_F(CarromMirrorTest, ContactDrivesThePieceAtEachFarPocketImage) {
  Board({{BallType::Black, 0.0f, -2.0f}});
  const auto paths = Search(Dir::Up);
  ASSERT_EQ(paths.size(), 2u);  // only the two bottom pockets lie beyond the top cushion's mirror
  // Pocket images at (±4.68, 9.69 + 4.63); the contact 0.65 behind the piece.
  const float expectedX[] = {-0.179175f, 0.179175f};
  const int expectedPocket[] = {2, 3};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const auto& path = *paths[i];
    EXPECT_EQ(path.type, PathType::CarromMirror);
    EXPECT_EQ(path.dir, Dir::Up);
    EXPECT_EQ(path.HitBall(), AI::balls[0]);
    EXPECT_EQ(path.GoalBall(), AI::balls[0]);
    EXPECT_EQ(path.oriHole, AI::holes[static_cast<std::size_t>(expectedPocket[i])]);
    EXPECT_FLOAT_EQ(path.hole->local.y, 14.32f);
    EXPECT_NEAR(path.hitPos.x, expectedX[i], 1e-4f);
    EXPECT_NEAR(path.hitPos.y, -2.624817f, 1e-4f);
    EXPECT_FLOAT_EQ(path.PvAngleCoe(), 0.4f);
    EXPECT_FALSE(path.abandon);
  }
  EXPECT_EQ(paths[0]->ToString(), "Ball:1    Hole:2");
}

TEST_F(CarromMirrorTest, PiecesNearTheCushionOrWithAContactOffTheFieldGetNoPath) {
  struct Case {
    Dir dir;
    float x, y;
    std::size_t paths;
  };
  const Case cases[] = {
      {Dir::Up, 0.0f, 4.2f, 0u},     {Dir::Down, 0.0f, -4.2f, 0u}, {Dir::Left, -4.2f, 0.0f, 0u},
      {Dir::Right, 4.2f, 0.0f, 0u},  {Dir::Up, 0.0f, 4.0f, 2u},
      // The contact would sink more than 30 degrees into the bottom cushion.
      {Dir::Up, 0.0f, -4.5f, 0u},
      // Only a little into it: accepted, the contact turned back onto the field.
      {Dir::Up, 0.0f, -4.2f, 2u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(AILogic::DirName(c.dir)) + " " + std::to_string(c.x) + "," + std::to_string(c.y));
    Board({{BallType::Black, c.x, c.y}});
    const auto paths = Search(c.dir);
    EXPECT_EQ(paths.size(), c.paths);
    for (const auto& path : paths) EXPECT_GE(path->hitPos.y, -4.725f - 0.325f);
  }
}

TEST_F(CarromMirrorTest, TargetsComeFromTheOpponentsPiecesOnly) {
  Board({{BallType::White, 0.0f, -2.0f}, {BallType::Queen, 2.0f, -1.0f}});
  const auto paths = Search(Dir::Up);
  ASSERT_EQ(paths.size(), 2u);
  for (const auto& path : paths) EXPECT_EQ(path->HitBall()->type, BallType::Queen);
}

TEST_F(CarromMirrorTest, ImagesOfOtherPiecesBlockButTheTargetsOwnNeverDoes) {
  // A piece right below the top-left pocket goes straight up at its image,
  // through the place of its own image; that never blocks it.
  Board({{BallType::Black, -4.68f, 0.0f}});
  EXPECT_EQ(Search(Dir::Up).size(), 2u);

  // The image of a piece at (-2.868, 1.69) lies on the way to the bottom-left
  // pocket's image: that bank shot is blocked, the other one stays.
  Board({{BallType::Black, 0.0f, -2.0f}, {BallType::White, -2.8676f, 1.69f}});
  const auto paths = Search(Dir::Up);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0]->oriHole->index, 2);

  // A real piece on the piece's way to the cushion blocks as well, and one
  // overlapping the contact does.
  Board({{BallType::Black, 0.0f, -2.0f}, {BallType::White, 0.5f, 0.0f}, {BallType::White, 0.2f, -3.1f}});
  EXPECT_TRUE(Search(Dir::Up).empty());
}

TEST_F(CarromMirrorTest, BlockingDistanceIsStrict) {
  // A piece exactly 0.56 beside the piece's way does not block it; nearer does.
  struct Case {
    float offset;
    std::size_t paths;
  };
  for (const Case& c : {Case{0.5601f, 1u}, Case{0.559f, 0u}}) {
    SCOPED_TRACE(c.offset);
    // Piece at (0, 0) towards the image of the bottom-right pocket (4.68,
    // 14.32): a side step perpendicular to that way, halfway along it.
    const engine::Vector3 way = engine::Vector3(4.68f, 14.32f, 0.0f).Normalized();
    const engine::Vector3 side(-way.y, way.x, 0.0f);
    const engine::Vector3 blocker = way * 2.0f + side * c.offset;
    Board({{BallType::Black, 0.0f, 0.0f}, {BallType::White, blocker.x, blocker.y}});
    const auto paths = Search(Dir::Up);
    const auto toPocket2 =
        std::count_if(paths.begin(), paths.end(), [](const auto& path) { return path->oriHole->index == 2; });
    EXPECT_EQ(static_cast<std::size_t>(toPocket2), c.paths);
  }
}

TEST_F(CarromMirrorTest, ThinkAppendsThePathsOfAllCushionsInOrder) {
  Board({{BallType::Black, 0.5f, 0.3f}});
  AI::paths.clear();
  search.Think();
  ASSERT_FALSE(AI::paths.empty());
  int last = 0;
  for (const auto& path : AI::paths) {
    const auto* mirror = dynamic_cast<const AILogic::MirrorPathP*>(path.get());
    ASSERT_NE(mirror, nullptr);
    EXPECT_GE(static_cast<int>(mirror->dir), last);  // Up, Down, Left, Right
    last = static_cast<int>(mirror->dir);
  }
  EXPECT_TRUE(search.basePaths.empty());
  EXPECT_TRUE(search.paths.empty());
}

TEST_F(CarromMirrorTest, BankOffTheBottomCushionIntoATopPocket) {
  // The piece at (1, 0) is driven down at the top-right pocket's image
  // (4.68, -14.32); the contact is at (0.838, 0.630) and the striker's full
  // hit lies on that line where it crosses the baseline, at x = 0.100.
  Board({{BallType::Black, 1.0f, 0.0f}});
  AI::paths.clear();
  search.Think();
  const AILogic::MirrorPathP* bank = nullptr;
  for (const auto& path : AI::paths) {
    const auto* mirror = dynamic_cast<const AILogic::MirrorPathP*>(path.get());
    if (mirror->dir == Dir::Down && mirror->oriHole->index == 1) bank = mirror;
  }
  ASSERT_NE(bank, nullptr);
  EXPECT_FALSE(bank->abandon);
  EXPECT_NEAR(bank->hitPos.x, 0.8382f, 1e-3f);
  EXPECT_NEAR(bank->hitPos.y, 0.6295f, 1e-3f);
  EXPECT_FLOAT_EQ(bank->hole->local.y, -14.32f);
  EXPECT_NEAR(bank->SwingPosX(), 0.100f, 0.3f + 1e-3f);  // placed by the pocket check
  EXPECT_GT(bank->Angle(), 170.0f);
}

TEST_F(CarromMirrorTest, ClosedGateProposesNothing) {
  Board({{BallType::Black, 0.5f, 0.3f}});
  AI::level = 1;  // closed in four turns of five
  int open = 0;
  for (int turn = 0; turn < 200; ++turn) {
    AI::paths.clear();
    CarromMirror generator;
    generator.Think();
    if (!AI::paths.empty()) ++open;
  }
  EXPECT_GT(open, 10);
  EXPECT_LT(open, 80);
}

}  // namespace
}  // namespace cushion_test
