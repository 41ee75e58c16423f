#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ai/AI.h"
#include "ai/MinimumPath.h"
#include "ai/Straight.h"
#include "ai/StraightPath.h"
#include "AiFixture.h"
#include "core/Tool.h"
#include "engine/base/Random.h"

using AILogic::AI;
using AILogic::BallPtr;
using AILogic::GoalPathPtr;

namespace {

class StraightTest : public AiFixture {
 protected:
  // Runs the generator on the current snapshot and returns what it proposed.
  static std::vector<GoalPathPtr> Think() {
    AI::paths.clear();
    AILogic::Straight straight;
    straight.Think();
    EXPECT_TRUE(straight.paths.empty());
    return AI::paths;
  }
  // The proposed path for a pocket, or null.
  static GoalPathPtr ForHole(const std::vector<GoalPathPtr>& paths, int hole) {
    for (const GoalPathPtr& path : paths) {
      if (path->hole->index == hole) return path;
    }
    return nullptr;
  }
};

TEST_F(StraightTest, LonePuckHasAPathToEveryReachablePocket) {
  const BallPtr puck = Piece(BallType::Black, 0.5f, -1.0f);
  Snapshot({puck});
  const std::vector<GoalPathPtr> paths = Think();
  ASSERT_EQ(paths.size(), 4u);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const GoalPathPtr& path = paths[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(path->type, PathType::Straight);
    EXPECT_EQ(path->hole->index, static_cast<int>(i));
    EXPECT_EQ(path->HitBall(), puck);
    EXPECT_EQ(path->GoalBall(), puck);
    EXPECT_FALSE(path->abandon);
    // The contact lies 0.655 behind the puck, on the pocket's line.
    const engine::Vector3 away = (puck->local - path->hole->local).Normalized();
    EXPECT_NEAR(engine::Vector3::Distance(path->hitPos, puck->local + away * 0.655f), 0.0f, 1e-5f);
  }
  // A striker for a top pocket has to come from below the puck, so the puck
  // shadows much of the baseline; from what is left, the travel to the
  // contact clears the puck.
  for (int hole : {0, 1, 2, 3}) {
    SCOPED_TRACE(hole);
    const GoalPathPtr path = ForHole(paths, hole);
    float freeLength = 0.0f;
    for (const Line& line : path->swing.lines) {
      freeLength += line.x2 - line.x1;
      for (float x = line.x1 + 0.02f; x < line.x2 - 0.02f; x += 0.02f) {
        EXPECT_GE(Tool::ProjectFunc({x, 3.5f}, path->hitPos, puck->local), 0.65f - 1e-3f) << x;
      }
    }
    if (hole < 2) {
      EXPECT_LT(freeLength, 3.0f);
    } else {
      EXPECT_GT(freeLength, 5.0f);
    }
  }
}

TEST_F(StraightTest, OnlyOwnPiecesAreTargetsOutsideFreestyle) {
  struct Case {
    Mode mode;
    std::size_t paths;
  };
  for (const Case& c : {Case{Mode::Carrom, 0u}, Case{Mode::DiscPool, 0u}, Case{Mode::Freestyle, 4u}}) {
    SCOPED_TRACE(ModeName(c.mode));
    Snapshot({Piece(BallType::White, 0.5f, -1.0f)}, c.mode);
    EXPECT_EQ(Think().size(), c.paths);
  }
  Snapshot({});
  EXPECT_TRUE(Think().empty());
}

TEST_F(StraightTest, PathsComePocketByPocketInTargetOrder) {
  const BallPtr a = Piece(BallType::Black, -1.5f, -1.0f);
  const BallPtr b = Piece(BallType::Queen, 1.5f, -1.0f);
  Snapshot({a, Piece(BallType::White, 0.0f, 2.0f), b});
  const std::vector<GoalPathPtr> paths = Think();
  ASSERT_EQ(paths.size(), 8u);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    EXPECT_EQ(paths[i]->hole->index, static_cast<int>(i / 2));
    EXPECT_EQ(paths[i]->HitBall(), i % 2 == 0 ? a : b);
  }
}

// The puck at (0, -2) is to go straight down into a pocket moved to
// (0, -4.63); a second piece is placed around that line.
TEST_F(StraightTest, BlockersDropOrAbandonThePath) {
  struct Case {
    const char* name;
    engine::Vector3 other;
    bool found;
    bool abandoned;
  };
  const Case cases[] = {
      {"nothing near", {3.0f, -3.0f}, true, false},
      {"on the way to the pocket", {0.3f, -3.5f}, false, false},
      {"beside the way, 0.56 off", {0.56f, -3.5f}, true, false},
      {"beyond the pocket", {0.0f, -5.5f}, true, false},
      // Close to the contact: under 0.56 there is no path at all, from
      // 0.56 on it exists but the striker cannot get there.
      {"0.55 from the contact", {0.55f, -1.345f}, false, false},
      {"0.56 from the contact", {0.56f, -1.345f}, true, true},
      {"0.64 from the contact", {0.0f, -0.705f}, true, true},
      {"0.65 from the contact", {0.0f, -0.695f}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShareClass::mode = Mode::Carrom;
    AI::SetSnapshot({Piece(BallType::Black, 0.0f, -2.0f), Piece(BallType::White, c.other.x, c.other.y)},
                    {AILogic::Hole::AtLocal(3, {0.0f, -4.63f})});
    const std::vector<GoalPathPtr> paths = Think();
    ASSERT_EQ(paths.size(), c.found ? 1u : 0u);
    if (c.found) {
      EXPECT_NEAR(paths[0]->hitPos.y, -1.345f, 1e-5f);
      EXPECT_EQ(paths[0]->abandon, c.abandoned);
    }
  }
}

TEST_F(StraightTest, ContactDeepInACushionIsDropped) {
  // Straight into a bottom pocket from against the top cushion would put
  // the striker's centre far beyond it.
  Snapshot({Piece(BallType::Black, 0.0f, 4.6f)});
  const std::vector<GoalPathPtr> paths = Think();
  EXPECT_EQ(ForHole(paths, 2), nullptr);
  EXPECT_EQ(ForHole(paths, 3), nullptr);
  EXPECT_NE(ForHole(paths, 0), nullptr);
  EXPECT_NE(ForHole(paths, 1), nullptr);
}

TEST_F(StraightTest, ContactSlightlyInACushionIsTurnedBack) {
  // Towards the top-right pocket from near the left cushion: the contact
  // would be 0.26 into it (at x = -4.98) and is turned about the puck
  // towards the board.
  Snapshot({Piece(BallType::Black, -4.4f, 0.0f)});
  const GoalPathPtr path = ForHole(Think(), 1);
  ASSERT_NE(path, nullptr);
  EXPECT_GT(path->hitPos.x, -4.98f + 0.05f);
  EXPECT_NEAR(engine::Vector3::Distance(path->hitPos, AI::balls[0]->local), 0.655f, 1e-4f);
}

// The contact position lies a little beyond touching distance, so near a
// right-angled cut the striker's line misses the piece or only brushes it;
// such a path is worth nothing, whatever its angle to the pocket.
TEST_F(StraightTest, APathTheStrikerCannotPlayHasNoValue) {
  struct Case {
    const char* name;
    BallType type;
    float x, y;     // the piece
    int hole;
    float strikerX;
    bool meets;
  };
  const Case cases[] = {
      {"a nearly full hit", BallType::Black, 0.0f, 0.0f, 3, 2.8f, true},
      {"a thin cut that still strikes the piece", BallType::Black, 0.0f, 0.0f, 2, 1.0f, true},
      {"a cut past a right angle: the line passes the piece by", BallType::Black, 0.0f, 0.0f, 2, 2.1f, false},
      {"the piece behind the contact position", BallType::Black, 0.0f, 0.0f, 2, 2.8f, false},
      {"a line that only grazes the piece", BallType::White, 4.08738f, 3.05587f, 1, -2.8f, false},
      {"the first touch beyond the striker's field, by the cushion", BallType::White, 4.778251f, 2.3884268f, 2,
       2.8f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Snapshot({Piece(c.type, c.x, c.y)}, Mode::Freestyle);
    const GoalPathPtr path = ForHole(Think(), c.hole);
    ASSERT_NE(path, nullptr);
    path->SetSwingPos(c.strikerX);
    const auto& direct = static_cast<const AILogic::StraightPath&>(*path);
    EXPECT_EQ(direct.StrikerMeetsPiece(), c.meets);

    path->Evaluate();
    const float pv = path->pv;
    path->GoalPath::Evaluate();
    if (c.meets) {
      EXPECT_FLOAT_EQ(pv, path->pv) << "a playable line keeps the shared value";
    } else {
      EXPECT_EQ(pv, 0.0f);
    }
  }
}

TEST_F(StraightTest, FallbackIsAlwaysThere) {
  struct Case {
    Mode mode;
    BallType type;
    engine::Vector3 at;
    bool exists;
    float dxSign;  // side the contact moves to
    float dySign;
  };
  const Case cases[] = {
      {Mode::Carrom, BallType::Black, {1.0f, 1.0f}, true, -1.0f, 1.0f},
      {Mode::Carrom, BallType::Queen, {-1.0f, 4.0f}, true, 1.0f, -1.0f},
      {Mode::DiscPool, BallType::Black, {0.0f, 3.5f}, true, 1.0f, 1.0f},
      {Mode::Freestyle, BallType::White, {2.0f, -2.0f}, true, -1.0f, 1.0f},
      {Mode::Carrom, BallType::White, {2.0f, -2.0f}, false, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << ModeName(c.mode) << " " << c.at.x << "," << c.at.y);
    for (int seed = 1; seed <= 10; ++seed) {
      engine::GameRandom().Seed(static_cast<std::uint64_t>(seed));
      Snapshot({Piece(c.type, c.at.x, c.at.y)}, c.mode);
      AI::paths.clear();
      const auto path = AILogic::MinimumPath::AddFallback();
      if (!c.exists) {
        EXPECT_EQ(path, nullptr);
        EXPECT_TRUE(AI::paths.empty());
        continue;
      }
      ASSERT_NE(path, nullptr);
      ASSERT_EQ(AI::paths.size(), 1u);
      EXPECT_EQ(AI::paths[0], path);
      EXPECT_EQ(path->type, PathType::Minimum);
      const engine::Vector3 shift = path->hitPos - c.at;
      EXPECT_GE(shift.x * c.dxSign, 0.0f);
      EXPECT_LE(std::abs(shift.x), 0.28f);
      EXPECT_GE(shift.y * c.dySign, 0.0f);
      EXPECT_LE(std::abs(shift.y), 0.28f);
    }
  }
}

TEST_F(StraightTest, FallbackPicksAmongAllTargets) {
  Snapshot({Piece(BallType::Black, -2.0f, 0.0f), Piece(BallType::White, 0.0f, 0.0f), Piece(BallType::Black, 2.0f, 0.0f)});
  std::vector<int> picked;
  for (int i = 0; i < 50; ++i) {
    const auto path = AILogic::MinimumPath::AddFallback();
    picked.push_back(path->HitBall()->index);
  }
  EXPECT_NE(std::find(picked.begin(), picked.end(), 1), picked.end());
  EXPECT_NE(std::find(picked.begin(), picked.end(), 3), picked.end());
  EXPECT_EQ(std::find(picked.begin(), picked.end(), 2), picked.end());
}

}  // namespace
