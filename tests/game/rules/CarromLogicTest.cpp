/*
 * Checks the Carrom rules one shot at a time on a board without physics. A table row gives the
 * board, the scores and the pocketed pieces, and the shared Run sets them up, reports the pockets,
 * calls OverLogic and compares scores, turn, queen state and the ordered event log. The fixture
 * answers the reset events by putting pieces back in the lists at once, so the rules see a
 * restored board while they are still evaluating. A last test plays two shots on one logic object,
 * because its rule shows only in the second.
 */
#include "game/rules/CarromLogic.h"

#include <gtest/gtest.h>

#include "RulesFixture.h"

namespace rules_test {
namespace {

using B = BallType;
using Q = QueenState;
constexpr RoleType kPlayer = RoleType::Player;
constexpr RoleType kAI = RoleType::AI;

// The fixture logs a foul event as "Foul " followed by its key. Run also looks for that prefix to
// decide whether the wait should have grown, so a foul line has to keep it.
const char* const kOpponentLast = "Foul Potting opponent's last puck when Red is still on table is Foul";
const char* const kLastBeforeRed = "Foul Potting last puck before potting Red is Foul";
const char* const kStriker = "Foul Potting a striker is Foul";
// The role after SendMsg is the side addressed. Rows where the AI moves outside practice expect no
// such line.
const char* const kReminderPlayer = "SendMsg Player Pot one more puck to cover the Red";

// Fields a row leaves out keep the RuleCase defaults: the player moves, five pucks a side, queen
// on the board, scores of 0 and the turn passed. The scores afterwards also default to 0 and are
// not carried over, so a row that starts with a score states what is left. In the first striker
// row the player has 2: the white of this shot goes back unscored and one earlier white is
// returned, leaving 1, while the black still counts for the AI. Log lines are compared in order.
const RuleCase kCarromCases[] = {
    // --- plain shots
    {.name = "nothing pocketed passes the turn"},
    {.name = "own puck scores and keeps the turn", .pocketed = {B::White}, .playerScoreAfter = 1, .kept = true},
    {.name = "opponent puck alone scores for the opponent and passes", .pocketed = {B::Black}, .aiScoreAfter = 1},
    {.name = "own and opponent puck both score and keep the turn",
     .pocketed = {B::White, B::Black}, .playerScoreAfter = 1, .aiScoreAfter = 1, .kept = true},
    {.name = "opponent side scores its own black",
     .mover = kAI, .pocketed = {B::Black, B::Black}, .aiScoreAfter = 2, .kept = true},

    // --- the queen
    {.name = "queen alone locks it, keeps the turn and reminds the player",
     .pocketed = {B::Queen}, .log = {kReminderPlayer}, .kept = true, .moverLockAfter = true},
    {.name = "queen and own puck cover at once",
     .pocketed = {B::Queen, B::White}, .playerScoreAfter = 1, .kept = true, .moverCoveredAfter = true},
    {.name = "own puck before the queen in the same shot covers too",
     .pocketed = {B::White, B::Queen}, .playerScoreAfter = 1, .kept = true, .moverCoveredAfter = true},
    {.name = "queen with only an opponent puck stays uncovered",
     .pocketed = {B::Queen, B::Black}, .aiScoreAfter = 1, .log = {kReminderPlayer}, .kept = true, .moverLockAfter = true},
    {.name = "the opponent side gets no reminder outside practice",
     .mover = kAI, .pocketed = {B::Queen}, .kept = true, .moverLockAfter = true},
    {.name = "in practice the top side is reminded too",
     .mover = kAI, .pocketed = {B::Queen}, .practice = true,
     .log = {"SendMsg AI Pot one more puck to cover the Red"}, .kept = true, .moverLockAfter = true},
    {.name = "locked queen covered by the next own puck",
     .queen = Q::LockedByMover, .pocketed = {B::White}, .playerScoreAfter = 1, .kept = true, .moverCoveredAfter = true},
    {.name = "locked queen returns after a shot without pocketing",
     .queen = Q::LockedByMover, .log = {"ResetQueen Player"}},
    {.name = "locked queen returns when only an opponent puck drops",
     .queen = Q::LockedByMover, .pocketed = {B::Black}, .aiScoreAfter = 1, .log = {"ResetQueen Player"}},
    {.name = "the other side's pending lock is left to its own next shot",
     .queen = Q::LockedByOther, .pocketed = {B::White}, .playerScoreAfter = 1, .kept = true},

    // --- the striker
    {.name = "striker with own and opponent pucks returns the own ones and a scored one",
     .playerScore = 2, .pocketed = {B::White, B::Black, B::Cue}, .playerScoreAfter = 1, .aiScoreAfter = 1,
     .log = {"ResetBall White", "ResetPreviouslyBall White Player", kStriker}},
    {.name = "striker on a side without score returns only the shot's pucks",
     .pocketed = {B::White, B::White, B::Cue}, .log = {"ResetBall White", "ResetBall White", kStriker}},
    {.name = "striker alone with a score takes one back",
     .mover = kAI, .aiScore = 3, .pocketed = {B::Cue}, .aiScoreAfter = 2,
     .log = {"ResetPreviouslyBall Black AI", kStriker}},
    {.name = "striker with an uncovered queen sends the queen back",
     .queen = Q::LockedByMover, .pocketed = {B::Cue}, .log = {"ResetQueen Player", kStriker}},
    {.name = "striker with the queen on the board and a colour exhausted returns every piece",
     .white = 3, .black = 1, .playerScore = 1, .pocketed = {B::Black, B::Cue},
     .log = {"ResetBall Black", "ResetPreviouslyBall White Player", kStriker}},
    {.name = "striker with a returned queen and a colour exhausted returns every piece",
     .white = 2, .black = 1, .queen = Q::LockedByMover, .pocketed = {B::Black, B::Cue},
     .log = {"ResetQueen Player", "ResetBall Black", kStriker}},

    // --- last pucks while the queen is on the board
    {.name = "own last puck before the queen is a foul",
     .white = 1, .black = 3, .playerScore = 4, .pocketed = {B::White}, .playerScoreAfter = 3,
     .log = {kLastBeforeRed, "ResetBall White", "ResetPreviouslyBall White Player"}},
    {.name = "the opponent side's own last puck before the queen is a foul",
     .mover = kAI, .white = 3, .black = 1, .pocketed = {B::Black},
     .log = {kLastBeforeRed, "ResetBall Black"}},
    {.name = "opponent's last puck with nothing own is a foul",
     .white = 3, .black = 1, .pocketed = {B::Black}, .log = {kOpponentLast, "ResetBall Black"}},
    {.name = "opponent's last puck with an own puck is a foul that returns both",
     .white = 3, .black = 1, .playerScore = 1, .pocketed = {B::White, B::Black},
     .log = {kOpponentLast, "ResetBall White", "ResetBall Black", "ResetPreviouslyBall White Player"}},
    {.name = "both last pucks in one shot is the opponent's last puck foul",
     .white = 1, .black = 1, .pocketed = {B::White, B::Black},
     .log = {kOpponentLast, "ResetBall White", "ResetBall Black"}},
    {.name = "queen after the opponent's last puck is a foul that sends the queen back",
     .white = 3, .black = 1, .pocketed = {B::Black, B::Queen},
     .log = {kOpponentLast, "ResetQueen Player", "ResetBall Black"}},
    {.name = "the opponent side's queen with the player's last puck goes back with the foul",
     .mover = kAI, .white = 1, .black = 3, .aiScore = 2, .pocketed = {B::Queen, B::White}, .aiScoreAfter = 1,
     .log = {kOpponentLast, "ResetQueen AI", "ResetBall White", "ResetPreviouslyBall Black AI"}},

    // --- the end of the match
    {.name = "last own puck after the cover wins at once",
     .white = 1, .black = 3, .queen = Q::CoveredByMover, .playerScore = 8, .pocketed = {B::White},
     .playerScoreAfter = 9, .log = {"GameOver player"}, .kept = true, .moverCoveredAfter = true},
    {.name = "the opponent side clearing black after the cover makes the player lose",
     .mover = kAI, .white = 2, .black = 1, .queen = Q::CoveredByMover, .pocketed = {B::Black},
     .aiScoreAfter = 1, .log = {"GameOver ai"}, .kept = true, .moverCoveredAfter = true},
    {.name = "pocketing the last black after the opponent covered makes the player lose",
     .white = 2, .black = 1, .queen = Q::CoveredByOther, .pocketed = {B::Black}, .aiScoreAfter = 1,
     .log = {"GameOver ai"}},
    {.name = "emptying both colours after the queen is gone makes the player win",
     .mover = kAI, .white = 1, .black = 1, .queen = Q::CoveredByMover, .pocketed = {B::White, B::Black},
     .playerScoreAfter = 1, .aiScoreAfter = 1, .log = {"GameOver player"}, .kept = true, .moverCoveredAfter = true},
    {.name = "queen and last own puck in one shot cover and win",
     .white = 1, .black = 2, .pocketed = {B::Queen, B::White}, .playerScoreAfter = 1, .log = {"GameOver player"},
     .kept = true, .moverCoveredAfter = true},
};

class CarromRules : public RuleTable {};

TEST_P(CarromRules, Row) {
  CarromLogic logic;
  // Carrom rows give no goal list, so that check is off. Run starts the delay at 0.25 and expects
  // 1.25 after a row with a foul, and an unchanged 0.25 otherwise.
  Run(logic, GetParam(), /*checkGoalList=*/false, /*penaltiesLengthenWait=*/true);
}

// CaseName turns every character of a row's name that is not a letter or digit into an underscore.
// Test names must be unique, so two rows may not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(Table, CarromRules, ::testing::ValuesIn(kCarromCases), CaseName);

using CarromSequence = RulesFixture;

// The queen pocketed together with the opponent's last puck: the foul must
// not leave the queen off the board uncovered, or the opponent's next shot
// on its last puck would win the match with the red never covered.
TEST_F(CarromSequence, AQueenPocketedByAFoulIsBackBeforeTheOpponentsLastPuck) {
  CarromLogic logic;
  MoverIs(logic, kPlayer);
  // With a single black on the board, the two pockets below take the queen and the opponent's last
  // puck in one shot.
  Board(3, 1, Q::OnBoard, logic);
  Pocket(logic, B::Queen, 0);
  Pocket(logic, B::Black, 1);
  logic.OverLogic();

  // The foul comes first, then the queen, then the black. There is no reminder to cover the red,
  // and no earlier puck is returned because the player has no score.
  EXPECT_EQ(log, (std::vector<std::string>{kOpponentLast, "ResetQueen Player", "ResetBall Black"}));
  ASSERT_NE(GameLogic::queen, nullptr) << "the queen is back on the board";
  EXPECT_FALSE(logic.matchInfo.player.queenLock);
  EXPECT_FALSE(logic.matchInfo.player.queen);
  // The word "held" is read from the role inside the listener. The unlock event is therefore sent
  // while queenLock is still true, and the flag is cleared afterwards, as the check above shows.
  EXPECT_EQ(lockEvents, (std::vector<std::string>{"lock Player held", "unlock Player held"})) << "the queen mark goes";
  EXPECT_EQ(logic.matchInfo.CurrentTurn(), kAI);

  // The opponent now pots that black, its own last puck, with the red on
  // the board: the last-puck foul, not a win.
  log.clear();
  // This finds the black that the fixture put back during the first evaluation, so the board again
  // has one black puck and the queen.
  Pocket(logic, B::Black, 2);
  logic.OverLogic();
  // The black returned by the first foul never scored for the AI, so its score is still 0 and no
  // earlier puck follows this one back.
  EXPECT_EQ(log, (std::vector<std::string>{kLastBeforeRed, "ResetBall Black"}));
  EXPECT_FALSE(logic.gameOver);
  // A match result is reported by the onMatchDecided hook as well as by the event and the gameOver
  // flag. All three have to stay quiet here.
  EXPECT_TRUE(decided.empty());
  EXPECT_EQ(logic.matchInfo.CurrentTurn(), kPlayer);
  // The fixture lists the queen among the blacks too, so a result of 1 shows that CountPucks
  // leaves her out.
  EXPECT_EQ(GameLogic::CountPucks(GameLogic::blackBalls), 1);
}

}  // namespace
}  // namespace rules_test
