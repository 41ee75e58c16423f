// The coach's copy of the physics ends a strike as the headless table does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "SimTable.h"
#include "coach/CoachBoard.h"
#include "coach/CoachTable.h"
#include "game/Ball.h"
#include "game/GameLogic.h"

namespace {

// Positions after rest agree to within a hundredth of a unit (a piece is
// 0.56 across). In the break, nineteen touching pieces are solved in
// Box2D's contact order, which follows its broad-phase tree, and the copy
// builds that tree in another order than the table: rounding differs and
// the cluster spreads it, to about a sixth of a radius.
constexpr float kTolerance = 0.01f;
constexpr float kBreakTolerance = 0.15f;

struct StrikeCase {
  std::string name;
  Mode mode;
  std::optional<std::vector<BallConfig>> layout;  // none: the standard one
  float strikerX;
  engine::Vector2 aimAt;  // a point the striker is aimed at
  float power;
  bool strikerFalls;
  float tolerance = kTolerance;
};

engine::Vector2 Ghost(engine::Vector2 piece, engine::Vector2 pocket) {
  const engine::Vector2 line = (pocket - piece).Normalized();
  return piece - line * (0.28f + 0.37f);
}

std::vector<StrikeCase> Cases() {
  const engine::Vector2 topLeft{-4.68f, 4.63f};
  const engine::Vector2 topRight{4.68f, 4.63f};
  const engine::Vector2 striker{-1.5f, -3.5f};
  const engine::Vector2 onLine = striker + (topLeft - striker) * 0.6f;
  const engine::Vector2 cutPiece{1.0f, 2.5f};
  return {
      {"Break", Mode::Carrom, std::nullopt, 0.0f, {0.0f, 0.0f}, 1.0f, false, kBreakTolerance},
      {"FreestyleBreakOffCentre", Mode::Freestyle, std::nullopt, 1.2f, {0.0f, 0.3f}, 0.85f, false, kBreakTolerance},
      {"StraightPot", Mode::Carrom, std::vector<BallConfig>{{BallType::White, {onLine.x, onLine.y, 0.0f}}}, striker.x,
       topLeft, 0.7f, false},
      {"Cut", Mode::Carrom, std::vector<BallConfig>{{BallType::White, {cutPiece.x, cutPiece.y, 0.0f}}}, 0.0f,
       Ghost(cutPiece, topRight), 0.8f, false},
      {"Cushion", Mode::DiscPool,
       std::vector<BallConfig>{{BallType::White, {-1.0f, 3.0f, 0.0f}}, {BallType::Black, {0.5f, 0.5f, 0.0f}}}, 2.0f,
       {5.0f, 1.0f}, 0.9f, false},
      {"StrikerPocketed", Mode::Carrom, std::vector<BallConfig>{{BallType::Black, {-2.0f, 0.0f, 0.0f}}}, 2.8f, topRight,
       1.0f, true},
  };
}

class CoachTableAgreement : public testing::TestWithParam<StrikeCase> {};

TEST_P(CoachTableAgreement, EndsAsTheTableDoes) {
  const StrikeCase& c = GetParam();
  SimTable table(c.mode, false, 7, true, c.layout ? &*c.layout : nullptr);
  table.PrepareTurn();
  const CoachBoard board = CoachBoard::FromTable(table.Logic());
  const std::vector<Ball*> pieces(GameLogic::balls.begin(), GameLogic::balls.end());
  ASSERT_EQ(board.pieces.size(), pieces.size());

  const engine::Vector2 direction = (c.aimAt - engine::Vector2{c.strikerX, -3.5f}).Normalized();
  const engine::Vector2 force = direction * (29.0f * c.power * board.strikerForce);
  CoachTable copy(board);
  const CoachOutcome outcome = copy.Play(c.strikerX, force, false);
  const StrikeOutcome real = table.Strike(c.strikerX, force);

  ASSERT_TRUE(outcome.settled);
  EXPECT_EQ(outcome.strikerPocket != CoachOutcome::kNoPocket, real.strikerPocketed);
  EXPECT_EQ(real.strikerPocketed, c.strikerFalls);
  int pocketed = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const bool onTable = std::find(GameLogic::balls.begin(), GameLogic::balls.end(), pieces[i]) != GameLogic::balls.end();
    const bool copyPocketed = outcome.pocket[i] != CoachOutcome::kNoPocket;
    EXPECT_EQ(copyPocketed, !onTable) << "piece " << i;
    if (copyPocketed) {
      ++pocketed;
      continue;
    }
    const engine::Vector2 p = pieces[i]->LocalPosition().XY();
    EXPECT_NEAR(outcome.positions[i].x, p.x, c.tolerance) << "piece " << i;
    EXPECT_NEAR(outcome.positions[i].y, p.y, c.tolerance) << "piece " << i;
  }
  EXPECT_EQ(pocketed, real.pocketed);
}

INSTANTIATE_TEST_SUITE_P(Strikes, CoachTableAgreement, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<StrikeCase>& info) { return info.param.name; });

// Stopping once nothing can reach a pocket any more keeps what was pocketed.
TEST(CoachTable, StoppingEarlyKeepsThePocketing) {
  SimTable table(Mode::Carrom, false, 3, true);
  table.PrepareTurn();
  CoachTable copy(CoachBoard::FromTable(table.Logic()));
  for (float x : {-2.0f, 0.0f, 1.5f}) {
    const engine::Vector2 force = engine::Vector2{0.1f * x, 1.0f}.Normalized() * 29.0f;
    const CoachOutcome full = copy.Play(x, force, false);
    const CoachOutcome early = copy.Play(x, force, true);
    EXPECT_EQ(early.pocket, full.pocket) << x;
    EXPECT_EQ(early.strikerPocket, full.strikerPocket) << x;
    EXPECT_LE(early.steps, full.steps);
  }
}

}  // namespace
