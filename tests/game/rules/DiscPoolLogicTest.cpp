/*
 * Checks the Disc Pool rules with the same one-shot table and Run as the other rule sets, on a
 * board without a queen. Pucks score for the side that owns the colour, a pocketed striker brings
 * the mover's own pucks back, and an emptied colour ends the match.
 */
#include "game/rules/DiscPoolLogic.h"

#include <gtest/gtest.h>

#include "RulesFixture.h"

namespace rules_test {
namespace {

using B = BallType;
// With this state the board gets no queen and neither side a lock or cover. RuleCase defaults to a
// queen on the board, so each row has to name it.
constexpr QueenState kNoQueen = QueenState::Absent;
constexpr RoleType kAI = RoleType::AI;

const char* const kStriker = "Foul Potting a striker is Foul";

// In the AI's striker row its black goes back, its one earlier puck follows and its score drops
// from 1 to 0, while the white still scores for the player. In the last row the returned white
// keeps its colour from being empty, so no result is sent.
const RuleCase kDiscPoolCases[] = {
    {.name = "nothing pocketed passes the turn", .queen = kNoQueen},
    {.name = "own puck scores and keeps the turn", .queen = kNoQueen, .pocketed = {B::White}, .playerScoreAfter = 1,
     .kept = true},
    {.name = "only opponent pucks score for the opponent and pass the turn",
     .queen = kNoQueen, .pocketed = {B::Black, B::Black}, .aiScoreAfter = 2},
    {.name = "striker returns own pucks and a scored one",
     .queen = kNoQueen, .playerScore = 2, .pocketed = {B::White, B::Cue}, .playerScoreAfter = 1,
     .log = {"ResetBall White", "ResetPreviouslyBall White Player", kStriker}},
    {.name = "striker lets the opponent's pucks score for the opponent",
     .queen = kNoQueen, .pocketed = {B::Black, B::Cue}, .aiScoreAfter = 1, .log = {kStriker}},
    {.name = "the opponent side's striker foul returns black",
     .mover = kAI, .queen = kNoQueen, .aiScore = 1, .pocketed = {B::Black, B::White, B::Cue}, .playerScoreAfter = 1,
     .log = {"ResetBall Black", "ResetPreviouslyBall Black AI", kStriker}},
    {.name = "pocketing the opponent's last puck makes the opponent win",
     .white = 3, .black = 1, .queen = kNoQueen, .pocketed = {B::Black}, .aiScoreAfter = 1, .log = {"GameOver ai"}},
    {.name = "own last puck wins", .white = 1, .black = 3, .queen = kNoQueen, .pocketed = {B::White},
     .playerScoreAfter = 1, .log = {"GameOver player"}, .kept = true},
    {.name = "the opponent side clearing black makes the player lose",
     .mover = kAI, .white = 3, .black = 1, .queen = kNoQueen, .pocketed = {B::Black}, .aiScoreAfter = 1,
     .log = {"GameOver ai"}, .kept = true},
    {.name = "clearing both colours makes the player win",
     .mover = kAI, .white = 1, .black = 1, .queen = kNoQueen, .pocketed = {B::White, B::Black}, .playerScoreAfter = 1,
     .aiScoreAfter = 1, .log = {"GameOver player"}, .kept = true},
    {.name = "own last puck with the striker comes back and the match goes on",
     .white = 1, .black = 3, .queen = kNoQueen, .pocketed = {B::White, B::Cue}, .log = {"ResetBall White", kStriker}},
};

class DiscPoolRules : public RuleTable {};

TEST_P(DiscPoolRules, Row) {
  DiscPoolLogic logic;
  // As the last argument says, a row with a foul must raise the delay from 0.25 to 1.25.
  Run(logic, GetParam(), /*checkGoalList=*/false, /*penaltiesLengthenWait=*/true);
}

INSTANTIATE_TEST_SUITE_P(Table, DiscPoolRules, ::testing::ValuesIn(kDiscPoolCases), CaseName);

}  // namespace
}  // namespace rules_test
