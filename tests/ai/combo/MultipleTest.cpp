#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ComboFixture.h"
#include "ai/AI.h"
#include "ai/combo/Multiple.h"
#include "ai/combo/MultiplePath.h"
#include "engine/base/Random.h"

using AILogic::AI;
using AILogic::BallPtr;
using AILogic::MultiplePathPtr;
using engine::Vector3;

namespace {

// A combination into the bottom-left pocket along the line from that
// pocket to the middle of the opponent's baseline (0, 3.5): the goal piece
// 2 from the pocket, the struck piece 4 from it, the striker at x = 0.
const Vector3 kPocket{-4.68f, -4.63f, 0.0f};
const Vector3 kAlong = Vector3(4.68f, 8.13f, 0.0f).Normalized();
const Vector3 kAcross{-kAlong.y, kAlong.x, 0.0f};

Vector3 OnLine(float along, float across = 0.0f) { return kPocket + kAlong * along + kAcross * across; }

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

class MultipleTest : public ComboFixture {
 protected:
  // The three search steps without the level gate.
  std::vector<MultiplePathPtr> Search(std::vector<BallPtr> pieces, std::vector<AILogic::HolePtr> holes) {
    Snapshot(std::move(pieces), Mode::Carrom, std::move(holes));
    AILogic::Multiple multiple;
    multiple.SearchPath();
    multiple.MultipleSearch();
    multiple.OcclusionCulling();
    return multiple.paths;
  }
  static std::vector<AILogic::HolePtr> BottomLeft() { return {AILogic::Hole::AtLocal(3, kPocket)}; }
};

TEST_F(MultipleTest, TwoPieceCombinationAimsAtTheContactSpotBesideTheGoalPiece) {
  BallPtr goal = Piece(BallType::Black, OnLine(2.0f));
  BallPtr struck = Piece(BallType::Black, OnLine(4.0f));
  const auto paths = Search({goal, struck}, BottomLeft());

  ASSERT_EQ(paths.size(), 1u);
  const auto& path = *paths[0];
  EXPECT_EQ(path.type, PathType::Multiple);
  EXPECT_FALSE(path.abandon);
  EXPECT_EQ(path.GoalBall(), goal);
  EXPECT_EQ(path.HitBall(), struck);
  EXPECT_EQ(path.hole->index, 3);
  EXPECT_EQ(path.ToString(), "Hole:3    Ball:1    Ball:2");
  // The struck piece must arrive one piece width behind the goal piece, and
  // the striker touches it on the far side of that line.
  ExpectNear(path.LBOItem().local, OnLine(2.56f));
  ExpectNear(path.LBOItem().pos, OnLine(2.56f) + ShareClass::BoardOffset);
  ExpectNear(path.hitPos, OnLine(4.65f));
  EXPECT_FLOAT_EQ(path.PvAngleCoe(), 0.75f);
}

TEST_F(MultipleTest, StraightCombinationScoresOnTheWholeRun) {
  BallPtr goal = Piece(BallType::Black, OnLine(2.0f));
  BallPtr struck = Piece(BallType::Black, OnLine(4.0f));
  auto paths = Search({goal, struck}, BottomLeft());
  ASSERT_EQ(paths.size(), 1u);
  auto& path = *paths[0];
  path.SetSwingPos(0.0f);  // on the line: everything in one straight run

  EXPECT_NEAR(path.Angle(), 180.0f, 0.2f);
  // Striker to the struck piece's centre (9.3808 - 4), then 2 and 2.
  EXPECT_NEAR(path.TotalDistance(), 9.3808f, 1e-3f);
  path.Evaluate();
  // near 0.8, far (9.3808 - 8) / 7 * 0.8, straight 1, no turn at the goal piece.
  EXPECT_NEAR(path.pv, 0.8f - 0.1578f - 0.4f + 1.0f, 5e-3f);

  // Placement finds the full-hit spot itself, within its random offset.
  engine::GameRandom().Seed(7);
  path.SetSwingPos();
  EXPECT_NEAR(path.SwingPosX(), 0.0f, 0.3f + 1e-4f);
}

TEST_F(MultipleTest, TurnAtTheGoalPieceWeighsTheValue) {
  struct Case {
    float turnDegrees;  // how far the struck piece's run bends away from the pocket line
    float factor;       // expected share of the value without the turn weight
  };
  const Case cases[] = {{0.0f, 1.0f}, {45.0f, 1.0f}, {67.5f, 0.5f}, {90.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turnDegrees);
    const float turn = c.turnDegrees * 3.14159265f / 180.0f;
    const Vector3 run = kAlong * std::cos(turn) + kAcross * std::sin(turn);
    BallPtr goal = Piece(BallType::Black, OnLine(2.0f));
    const Vector3 spot = OnLine(2.56f);
    AILogic::MultiplePath path(goal, BottomLeft()[0]);
    path.Add(Piece(BallType::White, spot + run * 1.5f));
    path.hitPos = spot + run * 2.15f;
    // The striker on the struck piece's line, so only the turn bends the shot.
    const float s = (3.5f - path.hitPos.y) / run.y;
    path.SetSwingPos(path.hitPos.x + s * run.x);

    path.GoalPath::Evaluate();
    const float unturned = path.pv;
    path.Evaluate();
    if (c.factor == 0.0f) {
      EXPECT_NEAR(path.pv, 0.0f, 1e-6f);
    } else {
      ASSERT_GT(unturned, 0.0f);
      EXPECT_NEAR(path.pv / unturned, c.factor, 1e-3f);
    }
  }
}

TEST_F(MultipleTest, ThirdPiecesBlockOrShadowCombinations) {
  struct Case {
    const char* name;
    Vector3 third;          // a white piece; x >= 50 means none
    size_t paths;           // combinations proposed, the third piece's own included
    bool viaStruck;         // the goal-and-struck combination among them
    bool abandoned;         // of that combination
    bool strikerLineFree;   // x = 0 still on its swing
  };
  const Vector3 none{99.0f, 99.0f, 0.0f};
  const Case cases[] = {
      {"clear board", none, 1, true, false, true},
      {"next to the contact spot", OnLine(2.56f, 0.5f), 0, false, false, false},
      {"on the goal piece's run", OnLine(1.0f, 0.3f), 0, false, false, false},
      // The third piece then is the only one with a clear run to the spot.
      {"on the struck piece's run", OnLine(3.0f, 0.4f), 1, false, false, false},
      {"beside the struck piece's run", OnLine(3.0f, 0.6f), 2, true, false, true},
      // Overlapping the striker's contact: abandoned outright, nothing shadowed.
      {"at the striker's contact", OnLine(4.655f, 0.5f), 1, true, true, true},
      // Between the striker and its contact: that baseline stretch is shadowed.
      {"in the striker's way", OnLine(6.5f), 1, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BallPtr goal = Piece(BallType::Black, OnLine(2.0f));
    BallPtr struck = Piece(BallType::Black, OnLine(4.0f));
    std::vector<BallPtr> pieces{goal, struck};
    if (c.third.x < 50.0f) pieces.push_back(Piece(BallType::White, c.third));
    const auto paths = Search(pieces, BottomLeft());
    EXPECT_EQ(paths.size(), c.paths);
    MultiplePathPtr found;
    for (const MultiplePathPtr& path : paths) {
      EXPECT_EQ(path->GoalBall(), goal);
      if (path->HitBall() == struck) found = path;
    }
    ASSERT_EQ(found != nullptr, c.viaStruck);
    if (!found) continue;
    EXPECT_EQ(found->abandon, c.abandoned);
    bool free = false;
    for (const Line& line : found->swing.lines) free = free || (line.x1 < 0.0f && 0.0f < line.x2);
    EXPECT_EQ(free, c.strikerLineFree) << found->swing.ToString();
  }
}

TEST_F(MultipleTest, StruckPieceMayBeAnyColourButTheGoalPieceIsOwn) {
  // In Carrom only black pieces and the queen are pocketed; any piece may be struck.
  BallPtr black = Piece(BallType::Black, OnLine(2.0f));
  BallPtr white = Piece(BallType::White, OnLine(4.0f));
  auto paths = Search({black, white}, BottomLeft());
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0]->GoalBall(), black);
  EXPECT_EQ(paths[0]->HitBall(), white);

  BallPtr whiteGoal = Piece(BallType::White, OnLine(2.0f));
  BallPtr blackStruck = Piece(BallType::Black, OnLine(4.0f));
  EXPECT_TRUE(Search({whiteGoal, blackStruck}, BottomLeft()).empty());
}

TEST_F(MultipleTest, UnreachableSpotsAndContactsAreDropped) {
  // A goal piece on the right cushion aimed at the top-left pocket: its
  // contact spot lies beyond the cushion.
  auto topLeft = std::vector<AILogic::HolePtr>{AILogic::Hole::AtLocal(0, ShareClass::HolesPos[0])};
  EXPECT_TRUE(Search({Piece(BallType::Black, 4.78f, 0.0f), Piece(BallType::White, 3.0f, 1.0f)}, topLeft).empty());

  // A struck piece on the bottom cushion below the spot: the striker would
  // have to touch it from beyond the cushion.
  auto topRight = std::vector<AILogic::HolePtr>{AILogic::Hole::AtLocal(1, ShareClass::HolesPos[1])};
  BallPtr goal = Piece(BallType::Black, 0.0f, 0.0f);
  const Vector3 spot = Vector3(0.0f, 0.0f, 0.0f) + (Vector3() - ShareClass::HolesPos[1]).Normalized() * 0.56f;
  EXPECT_TRUE(Search({goal, Piece(BallType::White, spot.x, -4.7f)}, topRight).empty());
  // The same piece higher up is fine.
  EXPECT_EQ(Search({goal, Piece(BallType::White, spot.x, -3.0f)}, topRight).size(), 1u);
}

TEST_F(MultipleTest, LevelGatesTheSearch) {
  EXPECT_FLOAT_EQ(AILogic::Multiple::SkipChance(1), 0.85f);
  EXPECT_FLOAT_EQ(AILogic::Multiple::SkipChance(50), 0.925f);
  EXPECT_FLOAT_EQ(AILogic::Multiple::SkipChance(99), 1.0f);

  auto turnsWithCombinations = [&](int level) {
    int found = 0;
    for (int turn = 1; turn <= 400; ++turn) {
      Snapshot({Piece(BallType::Black, OnLine(2.0f)), Piece(BallType::Black, OnLine(4.0f))}, Mode::Carrom,
               BottomLeft());
      AI::paths.clear();
      AI::level = level;
      AILogic::Multiple multiple;
      multiple.Think();
      EXPECT_TRUE(multiple.paths.empty());
      if (!AI::paths.empty()) ++found;
    }
    return found;
  };
  engine::GameRandom().Seed(11);
  const int weak = turnsWithCombinations(1);
  EXPECT_GT(weak, 40);  // about 15 % of 400
  EXPECT_LT(weak, 80);
  EXPECT_EQ(turnsWithCombinations(99), 0);
}

}  // namespace
