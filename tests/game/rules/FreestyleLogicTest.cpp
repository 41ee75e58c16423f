/*
 * Checks the Freestyle rules, where both colours score for the side that pockets them and the
 * match is played to a target score. The rows go through the shared Run, which here also compares
 * the mover's goal list, the record of pieces from which a foul takes one back. A separate test at
 * the end checks the piece values and the two targets that the row totals are built from.
 */
#include "game/rules/FreestyleLogic.h"

#include <gtest/gtest.h>

#include "RulesFixture.h"

namespace rules_test {
namespace {

using B = BallType;
using Q = QueenState;
constexpr RoleType kAI = RoleType::AI;

const char* const kLastBeforeRed = "Foul Potting last puck before potting Red is Foul";
const char* const kStriker = "Foul Potting a striker is Foul";

// A black is worth 10, a white 20 and a covered queen 50. Covering a locked queen with a black
// takes 20 to 20 + 50 + 10 = 80. The queen goes to the front of the goal list and pucks to the
// back, and a foul takes from the back, so she is the last to be given up. In the first striker
// row the list is black, white: the white goes and 30 becomes 10. The shot's own black returns
// without ever scoring.
const RuleCase kFreestyleCases[] = {
    {.name = "nothing pocketed passes the turn"},
    {.name = "a black and a white puck give thirty and keep the turn",
     .pocketed = {B::Black, B::White}, .playerScoreAfter = 30, .kept = true, .moverGoalListAfter = {B::Black, B::White}},
    {.name = "every piece counts for the side that pockets it",
     .mover = kAI, .pocketed = {B::White}, .aiScoreAfter = 20, .kept = true, .moverGoalListAfter = {B::White}},
    {.name = "queen alone locks it and reminds the player",
     .pocketed = {B::Queen}, .log = {"SendMsg Player Pot one more puck to cover the Red"}, .kept = true,
     .moverLockAfter = true},
    {.name = "queen and a puck cover it with fifty more",
     .pocketed = {B::White, B::Queen}, .playerScoreAfter = 70, .kept = true, .moverCoveredAfter = true,
     .moverGoalListAfter = {B::Queen, B::White}},
    {.name = "locked queen covered by the next puck of either colour",
     .queen = Q::LockedByMover, .playerScore = 20, .moverGoalList = {B::White}, .pocketed = {B::Black},
     .playerScoreAfter = 80, .kept = true, .moverCoveredAfter = true, .moverGoalListAfter = {B::Queen, B::White, B::Black}},
    {.name = "locked queen returns after an empty shot", .queen = Q::LockedByMover, .log = {"ResetQueen Player"}},
    {.name = "striker returns the shot's pieces and takes back the latest scored one",
     .playerScore = 30, .moverGoalList = {B::Black, B::White}, .pocketed = {B::Black, B::Cue}, .playerScoreAfter = 10,
     .log = {"ResetBall Black", "ResetPreviouslyBall White Player", kStriker}, .moverGoalListAfter = {B::Black}},
    {.name = "striker with nothing scored returns only the shot's pieces",
     .pocketed = {B::White, B::Black, B::Cue}, .log = {"ResetBall White", "ResetBall Black", kStriker}},
    {.name = "striker with an uncovered queen sends it back",
     .queen = Q::LockedByMover, .playerScore = 20, .moverGoalList = {B::White}, .pocketed = {B::Cue},
     .log = {"ResetQueen Player", "ResetPreviouslyBall White Player", kStriker}},
    {.name = "striker in the shot that pocketed the queen returns it",
     .pocketed = {B::Queen, B::Cue}, .log = {"ResetQueen Player", "ResetBall Queen", kStriker}},
    {.name = "a foul can take back a covered queen with its fifty",
     .queen = Q::CoveredByMover, .playerScore = 50, .moverGoalList = {B::Queen}, .pocketed = {B::Cue},
     .log = {"ResetPreviouslyBall Queen Player", kStriker}, .moverCoveredAfter = true},
    {.name = "last puck before the queen is a foul",
     .white = 1, .black = 0, .playerScore = 50, .moverGoalList = {B::Black, B::White, B::White}, .pocketed = {B::White},
     .playerScoreAfter = 30, .log = {kLastBeforeRed, "ResetBall White", "ResetPreviouslyBall White Player"},
     .moverGoalListAfter = {B::Black, B::White}},
    {.name = "last puck that reaches the target wins instead",
     .white = 1, .black = 0, .playerScore = 150, .pocketed = {B::White}, .playerScoreAfter = 170,
     .log = {"GameOver player"}, .kept = true, .moverGoalListAfter = {B::White}},
    {.name = "last puck after the queen is gone is no foul",
     .white = 1, .black = 0, .queen = Q::CoveredByOther, .pocketed = {B::White}, .playerScoreAfter = 20, .kept = true,
     .moverGoalListAfter = {B::White}},
    {.name = "the opponent side reaching the target makes the player lose",
     .mover = kAI, .aiScore = 150, .pocketed = {B::Black}, .aiScoreAfter = 160, .log = {"GameOver ai"}, .kept = true,
     .moverGoalListAfter = {B::Black}},
    {.name = "six a side plays to one hundred and twenty",
     .playerScore = 100, .pocketed = {B::White}, .sixBall = true, .playerScoreAfter = 120, .log = {"GameOver player"},
     .kept = true, .moverGoalListAfter = {B::White}},
    {.name = "nine a side goes on past one hundred and twenty",
     .playerScore = 100, .pocketed = {B::White}, .playerScoreAfter = 120, .kept = true, .moverGoalListAfter = {B::White}},
};

class FreestyleRules : public RuleTable {};

TEST_P(FreestyleRules, Row) {
  FreestyleLogic logic;
  // The goal list is checked because it decides which piece a foul returns. Fouls leave the wait
  // at 0.25 here, unlike in Carrom and Disc Pool.
  Run(logic, GetParam(), /*checkGoalList=*/true, /*penaltiesLengthenWait=*/false);
}

INSTANTIATE_TEST_SUITE_P(Table, FreestyleRules, ::testing::ValuesIn(kFreestyleCases), CaseName);

TEST(FreestyleScores, PiecesPenaltiesAndTarget) {
  EXPECT_EQ(FreestyleLogic::GetBallScore(BallType::Queen), 50);
  EXPECT_EQ(FreestyleLogic::GetBallScore(BallType::Black), 10);
  EXPECT_EQ(FreestyleLogic::GetBallScore(BallType::White), 20);
  EXPECT_EQ(FreestyleLogic::GetBallScore(BallType::Cue), 0);
  // The penalty is the piece's score negated, which is how the covered queen row drops from 50 to
  // 0.
  EXPECT_EQ(FreestyleLogic::PenaltyScore(BallType::Queen), -50);
  // The flag is process-wide and this test has no fixture to reset it, so both values are set by
  // hand and it ends as false.
  ShareClass::sixBall = true;
  EXPECT_EQ(FreestyleLogic::TargetScore(), 120);
  ShareClass::sixBall = false;
  EXPECT_EQ(FreestyleLogic::TargetScore(), 160);
}

}  // namespace
}  // namespace rules_test
