#include "ai/cushion/CueMirror.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "CushionFixture.h"
#include "ai/AI.h"
#include "ai/PathType.h"
#include "core/ShareClass.h"

namespace cushion_test {
namespace {

using AILogic::AI;
using AILogic::CueMirror;
using AILogic::Dir;
using AILogic::Mirror;

class OpenCueMirror : public CueMirror {
 protected:
  bool GateClosed() const override { return false; }
};

class CueMirrorTest : public CushionTest {
 protected:
  std::vector<AILogic::MirrorPathPtr> Search(Dir cushion) {
    search.dir = cushion;
    search.SearchPath(Mirror::MirrorHoles(AI::holes, cushion, Mirror::kKickMirrorSum),
                      Mirror::MirrorBalls(AI::balls, cushion, Mirror::kKickMirrorSum));
    return search.basePaths;
  }
  OpenCueMirror search;
};

TEST_F(CueMirrorTest, GateIsOpenOnlyRarelyAndOnlyAtHighStakes) {
  struct Case {
    float u;
    int pledgeIndex;
    bool closed;
  };
  const Case cases[] = {
      {1.0f, 0, true},  {0.0f, 0, true},       // never at the lowest stake
      {0.999f, 1, true}, {1.0f, 1, false},     // only a draw of exactly 1
      {0.9994f, 11, true}, {0.9996f, 11, false},  // open for about 0.05 % of draws
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.u) + " at stake " + std::to_string(c.pledgeIndex));
    EXPECT_EQ(CueMirror::GateClosedFor(c.u, c.pledgeIndex), c.closed);
  }
}

TEST_F(CueMirrorTest, NoKickShotIsEverProposedAtTheLowestStake) {
  ShareClass::pledgeIndex = 0;
  Board({{BallType::Black, 1.0f, 2.0f}});
  for (int turn = 0; turn < 500; ++turn) {
    CueMirror generator;
    generator.Think();
  }
  EXPECT_TRUE(AI::paths.empty());
}

TEST_F(CueMirrorTest, StrikerAimsAtTheImageOfTheContact) {
  Board({{BallType::Black, 1.0f, 2.0f}});
  const auto paths = Search(Dir::Up);
  ASSERT_EQ(paths.size(), 2u);
  // The piece's image at (1, 7.45), the pocket images at (±4.68, 14.08).
  const float expected[2][2] = {{0.684550f, 6.881677f}, {1.422892f, 6.956378f}};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const auto& path = *paths[i];
    EXPECT_EQ(path.type, PathType::CueMirror);
    EXPECT_EQ(path.dir, Dir::Up);
    EXPECT_EQ(path.HitBall()->index, -1);  // the image, not the piece
    EXPECT_FLOAT_EQ(path.HitBall()->local.y, 7.45f);
    EXPECT_NEAR(path.hitPos.x, expected[i][0], 1e-4f);
    EXPECT_NEAR(path.hitPos.y, expected[i][1], 1e-4f);
    EXPECT_EQ(path.oriHole->index, i == 0 ? 2 : 3);
    EXPECT_FLOAT_EQ(path.PvAngleCoe(), 0.2f);
  }
}

TEST_F(CueMirrorTest, OnlyImagesOfBlackPiecesAreTargets) {
  struct Case {
    Mode mode;
    BallType type;
    std::size_t paths;
  };
  const Case cases[] = {{Mode::Carrom, BallType::Black, 2u},
                        {Mode::Carrom, BallType::Queen, 0u},
                        {Mode::Freestyle, BallType::White, 0u}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ShareClass::mode = c.mode;
    Board({{c.type, 1.0f, 2.0f}});
    EXPECT_EQ(Search(Dir::Up).size(), c.paths);
  }
}

TEST_F(CueMirrorTest, ContactMustLieOnTheStrikersFieldAlongTheCushion) {
  // Near the right edge the contact for the far-left pocket's image falls
  // beyond x = 4.725; the one for the right pocket's image stays inside.
  Board({{BallType::Black, 4.5f, 2.0f}});
  const auto up = Search(Dir::Up);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0]->oriHole->index, 2);

  // Off the side cushions the limit applies to y, as ShareClass holds it.
  ShareClass::SetBoardOffset({0.0f, 0.5f, 0.0f});  // y from -4.225 to 5.195
  Board({{BallType::Black, 2.0f, -4.0f}});
  for (const auto& path : Search(Dir::Right)) {
    EXPECT_GE(path->hitPos.y, ShareClass::StrikerLimitYMin);
    EXPECT_LE(path->hitPos.y, ShareClass::StrikerLimitYMax);
  }
  EXPECT_EQ(Search(Dir::Right).size(), 1u);
}

TEST_F(CueMirrorTest, ImagesOfOtherPiecesBlockTheTargetsWayAfterTheCushion) {
  // The image of (2.84, -1.315) sits halfway between the piece's image and
  // the bottom-right pocket's image.
  Board({{BallType::Black, 1.0f, 2.0f}, {BallType::White, 2.84f, -1.315f}});
  const auto paths = Search(Dir::Up);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0]->oriHole->index, 3);
}

TEST_F(CueMirrorTest, TravelTooSteepOrTooFlatIsNotReliable) {
  struct Case {
    float hitX, hitY, strikerX;
    bool rejected;
  };
  const Case cases[] = {
      {0.125f, 4.75f, 0.0f, false},    // slope exactly 10
      {0.125f, 4.75125f, 0.0f, true},  // 10.01
      {-0.125f, 4.75f, 0.0f, false},   // either side of the striker
      {1.25f, 3.625f, 0.0f, false},    // exactly 0.1
      {1.25f, 3.62375f, 0.0f, true},   // 0.099
      {0.5f, 5.0f, 0.5f, true},        // straight up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hitX) + "," + std::to_string(c.hitY));
    EXPECT_EQ(CueMirror::TooSteepOrFlat({c.hitX, c.hitY, 0.0f}, c.strikerX), c.rejected);
  }
}

TEST_F(CueMirrorTest, KickReachesAPieceHiddenBehindABlocker) {
  // A white piece right above the target screens it from straight shots;
  // off the top cushion the striker comes down onto it past the blocker,
  // whose image must stay clear of the unfolded striker travel.
  Board({{BallType::Black, 1.0f, 0.0f}, {BallType::White, 1.0f, 1.2f}});
  const engine::Vector3 blockerImage = Mirror::Reflect(Dir::Up, AI::balls[1]->local, Mirror::kKickMirrorSum);
  AI::paths.clear();
  search.Think();
  int playable = 0;
  for (const auto& path : AI::paths) {
    const auto* kick = dynamic_cast<const AILogic::MirrorPathS*>(path.get());
    ASSERT_NE(kick, nullptr);
    if (kick->dir != Dir::Up || kick->abandon) continue;
    ++playable;
    EXPECT_EQ(kick->HitBall()->index, -1);
    const engine::Vector3 striker = kick->StrikerLocal();
    EXPECT_FALSE(CueMirror::TooSteepOrFlat(kick->hitPos, striker.x));
    // Distance from the blocker's image to the travel segment.
    const engine::Vector3 travel = kick->hitPos - striker;
    const float t = std::clamp(engine::Vector3::Dot(blockerImage - striker, travel) / travel.SqrMagnitude(), 0.0f, 1.0f);
    EXPECT_GE(engine::Vector3::Distance(striker + travel * t, blockerImage), 0.65f - 1e-3f) << kick->ToString();
  }
  EXPECT_GT(playable, 0);
}

}  // namespace
}  // namespace cushion_test
