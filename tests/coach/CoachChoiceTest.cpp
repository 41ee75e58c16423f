// What the coach chooses, and its worker thread.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "coach/Coach.h"
#include "coach/CoachCandidates.h"
#include "coach/CoachRules.h"
#include "coach/CoachTable.h"

namespace {

CoachBoard Board(Mode mode, std::vector<CoachPiece> pieces, CoachQueen queen = CoachQueen::Covered) {
  CoachBoard board;
  board.mode = mode;
  board.moverIsBottom = true;
  board.moverColour = BallType::White;
  board.pieces = std::move(pieces);
  board.queen = queen;
  return board;
}

CoachOptions Fixed(int candidates) {
  CoachOptions options;
  options.budget = std::chrono::hours(1);
  options.maxCandidates = candidates;
  return options;
}

// The chosen shot played again on the coach's own table.
CoachVerdict Replay(const CoachBoard& board, const CoachShot& shot, CoachOutcome* outcome = nullptr) {
  CoachTable table(board);
  const CoachOutcome& played = table.Play(shot.strikerX, shot.direction * (29.0f * shot.power * board.strikerForce));
  if (outcome != nullptr) *outcome = played;
  return CoachJudge(board, played);
}

TEST(CoachChoice, TakesTheOneSurePot) {
  // A white on the lip of the top-left pocket, the blacks far from any.
  const CoachBoard board = Board(Mode::Carrom, {{BallType::White, {-4.1f, 4.0f}},
                                                {BallType::Black, {1.0f, 0.5f}},
                                                {BallType::Black, {-0.5f, -1.0f}},
                                                {BallType::Black, {2.5f, -0.5f}}});
  const CoachShot shot = Coach::Decide(board, Fixed(400));
  CoachOutcome outcome;
  const CoachVerdict verdict = Replay(board, shot, &outcome);
  EXPECT_FALSE(verdict.foul);
  EXPECT_TRUE(verdict.keepsTurn);
  EXPECT_NE(outcome.pocket[0], CoachOutcome::kNoPocket);
  EXPECT_EQ(shot.summaryKey, "Pots the {0} into the {1} pocket");
  ASSERT_EQ(shot.summaryArgs.size(), 2u);
  EXPECT_EQ(shot.summaryArgs[0], "white");
}

TEST(CoachChoice, PlaysSafeWhenEveryPotFouls) {
  // The mover's last white may not go before the queen; the queen is shut
  // in by blacks in the middle.
  const CoachBoard board = Board(Mode::Carrom,
                                 {{BallType::White, {4.0f, 4.0f}},
                                  {BallType::Queen, {0.0f, 0.0f}},
                                  {BallType::Black, {0.0f, -0.6f}},
                                  {BallType::Black, {0.6f, 0.0f}},
                                  {BallType::Black, {-0.6f, 0.0f}},
                                  {BallType::Black, {0.0f, 0.6f}}},
                                 CoachQueen::OnBoard);
  const CoachShot shot = Coach::Decide(board, Fixed(300));
  CoachOutcome outcome;
  const CoachVerdict verdict = Replay(board, shot, &outcome);
  EXPECT_FALSE(verdict.foul);
  EXPECT_EQ(outcome.pocket[0], CoachOutcome::kNoPocket);
  EXPECT_EQ(outcome.strikerPocket, CoachOutcome::kNoPocket);
  // Potting the queen alone is no foul (it waits for its cover), and the
  // coach may find it through the ring of blacks.
  if (shot.summaryKey != "A safe shot") {
    EXPECT_EQ(shot.summaryArgs.at(0), "queen");
  }
}

TEST(CoachChoice, PlaysSafeWhenOnlyTheOpponentsPiecesAreLeft) {
  // Disc Pool with none of the mover's whites left to aim at: blacks on
  // the lips of two pockets would be easy to drop, and each would score for
  // the opponent.
  const CoachBoard board = Board(Mode::DiscPool, {{BallType::Black, {-4.2f, 4.1f}},
                                                  {BallType::Black, {4.2f, 4.1f}},
                                                  {BallType::Black, {0.0f, 2.0f}}});
  const CoachShot shot = Coach::Decide(board, Fixed(300));
  const CoachVerdict verdict = Replay(board, shot);
  EXPECT_FALSE(verdict.foul);
  EXPECT_EQ(verdict.scored, 0);
  EXPECT_EQ(shot.summaryKey, "A safe shot");
}

TEST(CoachChoice, FreestyleScoresAnyPiece) {
  const CoachBoard board = Board(Mode::Freestyle, {{BallType::Black, {4.1f, 4.0f}}});
  const CoachShot shot = Coach::Decide(board, Fixed(200));
  CoachOutcome outcome;
  EXPECT_TRUE(Replay(board, shot, &outcome).keepsTurn);
  EXPECT_EQ(outcome.pocket[0], 1);  // top right
  EXPECT_EQ(shot.summaryArgs, (std::vector<std::string>{"black", "top-right"}));
}

// After the last candidate the search refines its best few by aim and
// power. It ends by itself (an hour's budget, no count) within its bound,
// never chooses worse than the candidates alone, and on the first two boards
// finds a shot that scores more than any of them.
TEST(CoachChoice, RefiningTheBestFewEndsByItselfAndNeverChoosesWorse) {
  struct Case {
    CoachBoard board;
    bool improves;
  };
  const Case cases[] = {
      {Board(Mode::Freestyle, {{BallType::White, {1.904f, 0.566f}},
                               {BallType::Black, {3.5864f, 1.75192f}},
                               {BallType::White, {-0.5296f, 3.22004f}}}),
       true},
      {Board(Mode::DiscPool, {{BallType::White, {-0.7208f, 0.19676f}},
                              {BallType::Black, {-1.8552f, 1.5656f}},
                              {BallType::White, {-2.464f, 2.64f}},
                              {BallType::Black, {2.4848f, -1.848f}},
                              {BallType::White, {-1.452f, 1.44252f}}}),
       true},
      {Board(Mode::Carrom, {{BallType::White, {2.6112f, -2.40356f}}, {BallType::Black, {-1.5664f, -1.15372f}}}),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.board.mode));
    const int firstPass = static_cast<int>(CoachCandidates(c.board).size());
    const CoachShot candidatesOnly = Coach::Decide(c.board, Fixed(firstPass));
    ASSERT_EQ(candidatesOnly.candidatesTried, firstPass);
    CoachOptions open;
    open.budget = std::chrono::hours(1);
    const CoachShot refined = Coach::Decide(c.board, open);
    EXPECT_GT(refined.candidatesTried, firstPass);
    EXPECT_LE(refined.candidatesTried, firstPass + 8 * 48);
    if (c.improves) {
      EXPECT_GT(refined.value, candidatesOnly.value + 50.0f);
    } else {
      EXPECT_EQ(refined.value, candidatesOnly.value);
    }
    // The value is the shot's own: played again, it judges the same.
    EXPECT_FLOAT_EQ(Replay(c.board, refined).value, refined.value);
  }
}

TEST(CoachWorker, FinishedSearchGivesItsShotOnce) {
  Coach coach(Fixed(30));
  coach.Start(Board(Mode::Carrom, {{BallType::White, {-4.1f, 4.0f}}}));
  while (coach.Running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const std::optional<CoachShot> shot = coach.TakeResult();
  ASSERT_TRUE(shot.has_value());
  EXPECT_EQ(shot->candidatesTried, 30);
  EXPECT_FALSE(coach.TakeResult().has_value());
}

TEST(CoachWorker, CancelDropsTheSearchAtOnce) {
  // An hour's budget and no limit: only the cancel can end this search.
  CoachOptions endless;
  endless.budget = std::chrono::hours(1);
  Coach coach(endless);
  CoachBoard board = Board(Mode::Freestyle, {});
  for (int i = 0; i < 19; ++i)
    board.pieces.push_back({BallType::White, {-2.0f + 0.3f * static_cast<float>(i % 7), -1.0f + 0.6f * static_cast<float>(i / 7)}});
  coach.Start(board);
  EXPECT_TRUE(coach.Running());
  coach.Cancel();
  EXPECT_FALSE(coach.Running());
  EXPECT_FALSE(coach.TakeResult().has_value());
  // A new search after a cancel, and one replaced by another.
  coach.Start(board);
  coach.Start(board);
  coach.Cancel();
  EXPECT_FALSE(coach.TakeResult().has_value());
}

}  // namespace
