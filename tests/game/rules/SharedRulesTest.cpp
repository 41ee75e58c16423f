/*
 * Checks the rules the modes share: turn order and scores, queen lock events, penalties,
 * time-outs, deciding a match and the end-of-shot routine. A typical test sets up a board through
 * the fixture, pockets pieces, calls one rule method and compares what the fixture recorded, such
 * as log, lockEvents, resetFrom, decided or turnOvers. Piece lists, cues and the exchange flag are
 * static and outlast a single rule object, so loops over several cases set back what they depend
 * on. TimedLogic replaces the rest test and the evaluation, which lets the routine's waits be
 * measured on a stepped clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "RulesFixture.h"
#include "core/LanguageService.h"
#include "engine/base/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/time/GameClock.h"
#include "game/MatchInfo.h"
#include "game/rules/CarromLogic.h"
#include "game/rules/DiscPoolLogic.h"
#include "game/rules/FreestyleLogic.h"
#include "game/rules/RuleTexts.h"

namespace rules_test {
namespace {

// turns holds pointers into the same object, so a memberwise copy would leave the copy pointing at
// the source's roles. Turning the copies must therefore leave aiFirst on the AI's turn.
TEST(MatchInfoTest, TurnOrderSurvivesCopiesAndPassesBackAndForth) {
  MatchInfo::exchange = false;
  MatchInfo aiFirst(false);
  EXPECT_EQ(aiFirst.CurrentTurn(), RoleType::AI);

  MatchInfo copy(aiFirst);
  MatchInfo assigned;
  assigned = aiFirst;
  for (MatchInfo* m : {&copy, &assigned}) {
    // Aimed at its own roles, not at the source's.
    EXPECT_EQ(m->turns[0], &m->ai);
    EXPECT_EQ(m->turns[1], &m->player);
    m->ChangeTurn();
    EXPECT_EQ(m->CurrentTurn(), RoleType::Player);
    m->ChangeTurn();
    EXPECT_EQ(m->CurrentTurn(), RoleType::AI);
  }
  // ChangeTurn raises this static flag as well as moving the turn; it was cleared at the top so
  // that the change shows.
  EXPECT_TRUE(MatchInfo::exchange);
  EXPECT_EQ(aiFirst.CurrentTurn(), RoleType::AI);

  MatchInfo scores;
  scores.AddScore(BallType::White);
  scores.AddScore(BallType::Black);
  scores.AddScore(BallType::Queen);
  EXPECT_EQ(scores.player.score, 1);
  EXPECT_EQ(scores.ai.score, 2);
  engine::ResetProcessState();
  EXPECT_FALSE(MatchInfo::exchange);
}

using SharedRules = RulesFixture;

TEST_F(SharedRules, RoleEventsSeeTheLockAsItStandsWhenSent) {
  Role role(RoleType::AI);
  std::vector<int> scores;
  // The listener reads the score from the Role during the call, so 3 and then 3 - 1 = 2 show that
  // the event goes out after the score has changed.
  EventManager::StartListening(table_events::kScoreChange,
                               EventCallback<Role*>(this, "score", [&](Role* r) { scores.push_back(r->score); }));
  role.AddScore(3);
  role.AddScore(-1);
  EXPECT_EQ(scores, (std::vector<int>{3, 2}));

  role.GetQueen();  // nothing to cover
  EXPECT_FALSE(role.queen);
  role.QueenLock();
  role.QueenUnlock();
  // Unlocking still reports "held": the event is sent before the flag is cleared, so a listener
  // can tell a real unlock from one with nothing locked.
  EXPECT_EQ(lockEvents, (std::vector<std::string>{"lock AI held", "unlock AI held"}));
  EXPECT_FALSE(role.queenLock);

  role.goalList = {BallType::Black};
  role.QueenLock();
  role.GetQueen();
  EXPECT_TRUE(role.queen);
  EXPECT_FALSE(role.queenLock);
  // The queen goes in ahead of the black piece that covers it, and GetQueen has released the lock
  // itself.
  EXPECT_EQ(role.goalList, (std::vector<BallType>{BallType::Queen, BallType::Black}));
}

TEST_F(SharedRules, PunishByTypeReturnsThatTypeFromItsPocketsAndOneScoredPiece) {
  CarromLogic logic;
  MoverIs(logic, RoleType::Player);
  Board(3, 3, QueenState::OnBoard, logic);
  // Gives the penalty scored pieces to take back: one is returned, so 2 becomes 1 below.
  logic.matchInfo.player.score = 2;
  Pocket(logic, BallType::White, 0);
  Pocket(logic, BallType::Black, 1);
  Pocket(logic, BallType::White, 2);

  logic.Punish(BallType::White);

  EXPECT_EQ(log, (std::vector<std::string>{"ResetBall White", "ResetBall White", "ResetPreviouslyBall White Player"}));
  ASSERT_EQ(resetFrom.size(), 2u);
  EXPECT_EQ(resetFrom[0], GameLogic::holes[0]->WorldPosition());
  EXPECT_EQ(resetFrom[1], GameLogic::holes[2]->WorldPosition());
  // Guards the two checks above: if the pockets shared a position, they would pass even with the
  // wrong pocket used.
  EXPECT_NE(resetFrom[0], resetFrom[1]);
  // Only the black piece from pocket 1 stays in goals. ASSERT stops the test here, so
  // GoalTypeAt(0) is not asked about an empty list.
  ASSERT_EQ(logic.goals.size(), 1u);
  EXPECT_EQ(logic.GoalTypeAt(0), BallType::Black);
  EXPECT_EQ(logic.matchInfo.player.score, 1);
  EXPECT_FLOAT_EQ(logic.delay, 1.25f);
}

TEST_F(SharedRules, PunishAllReturnsEveryPieceAndOneOfTheMoversColour) {
  CarromLogic logic;
  MoverIs(logic, RoleType::AI);
  Board(3, 3, QueenState::OnBoard, logic);
  logic.matchInfo.ai.score = 1;
  Pocket(logic, BallType::White, 3);
  Pocket(logic, BallType::Black, 1);

  // Without a type the shot's pieces go back in the order they were pocketed, white and then
  // black, each from its own pocket; the extra piece follows the mover, so the AI gives up a black
  // one.
  logic.Punish();

  EXPECT_EQ(log, (std::vector<std::string>{"ResetBall White", "ResetBall Black", "ResetPreviouslyBall Black AI"}));
  ASSERT_EQ(resetFrom.size(), 2u);
  EXPECT_EQ(resetFrom[0], GameLogic::holes[3]->WorldPosition());
  EXPECT_EQ(resetFrom[1], GameLogic::holes[1]->WorldPosition());
  EXPECT_TRUE(logic.goals.empty());
  EXPECT_EQ(logic.matchInfo.ai.score, 0);
  EXPECT_FLOAT_EQ(logic.delay, 1.25f);
  // The shot's pucks and the scored one are back in the lists, as the table puts them.
  EXPECT_EQ(GameLogic::CountPucks(GameLogic::whiteBalls), 3);
  // Black starts at 3, loses one to the pocket and gets back both that one and the scored one: 3 -
  // 1 + 2 = 4. White only regains its own, so it stays at 3.
  EXPECT_EQ(GameLogic::CountPucks(GameLogic::blackBalls), 4);
}

TEST_F(SharedRules, TimeOutReturnsAnUncoveredQueenAndPassesTheTurn) {
  // The unlock event is expected in both cases and only its held or free text differs; the queen
  // is put back only when the lock was held.
  struct Case {
    bool locked;
    std::vector<std::string> log;
    std::vector<std::string> lockEvents;
  } cases[] = {
      {true, {"ResetQueen Player"}, {"unlock Player held"}},
      {false, {}, {"unlock Player free"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locked ? "locked" : "free");
    log.clear();
    lockEvents.clear();
    turnOvers = 0;
    CarromLogic logic;
    MoverIs(logic, RoleType::Player);
    logic.matchInfo.player.queenLock = c.locked;
    // Starts from a goal other than None, so the reset to None after the time-out can be seen.
    logic.SetGoal(GoalType::Ball);
    MatchInfo::exchange = false;

    logic.OnOverTime();

    EXPECT_EQ(log, c.log);
    EXPECT_EQ(lockEvents, c.lockEvents);
    EXPECT_FALSE(logic.matchInfo.player.queenLock);
    EXPECT_EQ(logic.matchInfo.CurrentTurn(), RoleType::AI);
    EXPECT_TRUE(MatchInfo::exchange);
    EXPECT_EQ(logic.goal, GoalType::None);
    EXPECT_EQ(turnOvers, 1);
  }
  // Only the locked case returns a queen. The pointer is static, so it is still set after the free
  // case has run.
  EXPECT_NE(GameLogic::queen, nullptr) << "the returned queen is on the board";
}

TEST_F(SharedRules, WinDecidesForThePlayerThroughTheHook) {
  DiscPoolLogic logic;
  logic.GameInit(true);
  logic.Win();
  EXPECT_TRUE(logic.gameOver);
  EXPECT_EQ(decided, std::vector<bool>{true});
  EXPECT_EQ(log, std::vector<std::string>{"GameOver player"});

  // Without a hook the match still ends on the bus.
  GameLogic::onMatchDecided = nullptr;
  // A new match is needed first, because a decided match is not announced a second time. log is
  // not cleared, so its size of 2 means one entry per match.
  logic.GameInit(true);
  logic.Win();
  EXPECT_EQ(log.size(), 2u);
}

// Test mode's Win can come while the opponent's shot is rolling; that turn
// then ends with its own check, which here would give the match to the
// opponent (the last black pocketed). The result stays the announced one,
// announced once: a second announcement counted the win a second time.
TEST_F(SharedRules, AMatchDecidedDuringAShotIsAnnouncedOnceAndStaysDecided) {
  for (Mode mode : {Mode::Carrom, Mode::Freestyle, Mode::DiscPool}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const std::unique_ptr<GameLogic> logic = GameLogic::Create(mode);
    // The lists are static, so pieces from the previous mode would otherwise be counted on this
    // board.
    GameLogic::ClearLists();
    log.clear();
    decided.clear();
    MoverIs(*logic, RoleType::AI);
    Board(2, 1, QueenState::Absent, *logic);
    logic->Win();
    // Board(2, 1, ...) has a single black piece, so this pocket clears the AI's colour after the
    // player's win is already announced.
    Pocket(*logic, BallType::Black, 0);
    MatchInfo::exchange = false;
    logic->OverLogic();
    logic->Win();
    EXPECT_EQ(decided, std::vector<bool>{true});
    EXPECT_EQ(std::count(log.begin(), log.end(), "GameOver player"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "GameOver ai"), 0);
    EXPECT_TRUE(logic->playerWon);

    // The next match on the same table is announced again.
    logic->GameInit(true);
    logic->Win();
    // decided still holds the first match's entry, so a second true proves that GameInit lifted
    // the block on announcing.
    EXPECT_EQ(decided, (std::vector<bool>{true, true}));
  }
}

TEST_F(SharedRules, GameInitStartsAFreshMatchAndCueAndGapFollowTheSides) {
  FreestyleLogic logic;
  logic.GameInit(true);
  // Scores, a pocketed cue and a decided match are left behind on purpose, so that GameInit has
  // something to clear.
  logic.matchInfo.ai.score = 30;
  logic.matchInfo.player.score = 10;
  EXPECT_EQ(logic.Gap(), 20);
  Pocket(logic, BallType::Cue, 0);
  logic.Win();

  logic.GameInit(false);
  EXPECT_EQ(logic.matchInfo.CurrentTurn(), RoleType::AI);
  EXPECT_EQ(logic.matchInfo.turns[0], &logic.matchInfo.ai);
  EXPECT_EQ(logic.Gap(), 0);
  EXPECT_FALSE(logic.gameOver);
  EXPECT_EQ(logic.goal, GoalType::None);

  GameLogic::cue = GameLogic::playerCue;
  logic.ChangeCue();
  EXPECT_EQ(GameLogic::cue, GameLogic::aiCue);
  logic.ChangeCue();
  EXPECT_EQ(GameLogic::cue, GameLogic::playerCue);
}

TEST(RuleSetTest, CreateGivesEachModeItsRules) {
  // The temporary rule set lives until the end of the full expression, so the cast pointer is
  // compared while its object still exists.
  EXPECT_NE(dynamic_cast<CarromLogic*>(GameLogic::Create(Mode::Carrom).get()), nullptr);
  EXPECT_NE(dynamic_cast<FreestyleLogic*>(GameLogic::Create(Mode::Freestyle).get()), nullptr);
  EXPECT_NE(dynamic_cast<DiscPoolLogic*>(GameLogic::Create(Mode::DiscPool).get()), nullptr);
}

TEST(RuleSetTest, EveryMessageHasAnEnglishText) {
  engine::ResetProcessState();
  LanguageService::SetAssetsDirectory(CARROM_ASSETS_DIR);
  std::vector<std::string> warnings;
  // The sink writes into the local warnings vector, so the previous one has to be put back before
  // this test returns.
  const auto previous = engine::SetLogSink([&](engine::LogLevel, const std::string& line) {
    // Only a missing text matters here; other tables may repeat a key.
    if (line.find("No English text") != std::string::npos) warnings.push_back(line);
  });
  for (const char* key : {rule_texts::kFoulOpponentLastPuck, rule_texts::kFoulLastPuckBeforeRed,
                          rule_texts::kFoulStriker, rule_texts::kCoverReminder})
    EXPECT_FALSE(LanguageService::GetStringByKey(key).empty()) << key;
  engine::SetLogSink(previous);
  // The streamed part is evaluated only when the check fails, so front() is never called on an
  // empty vector.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  engine::ResetProcessState();
}

// --- the end-of-shot routine

// A rule set whose pieces come to rest at a chosen time and whose
// evaluation may penalise.
class TimedLogic : public GameLogic {
 public:
  // Keeps a reference, so the clock has to outlive the rule set.
  explicit TimedLogic(const engine::GameClock& clock) : clock_(clock) {}

  double restAt = 0.0;
  bool penalise = false;
  int polls = 0;
  // These start at values the routine should not produce: -1 means never evaluated, and exchange
  // starts true because false is expected.
  double evaluatedAt = -1.0;
  bool exchangeAtEvaluation = true;
  float delayAtEvaluation = 0.0f;

  void OverLogic() override {
    evaluatedAt = clock_.Time();
    exchangeAtEvaluation = MatchInfo::exchange;
    delayAtEvaluation = delay;
    // Punish raises delay during the evaluation, which is what lengthens the wait before the turn
    // over.
    if (penalise) Punish();
  }

 protected:
  bool AllAtRest() const override {
    // AllAtRest is const in the base class, hence the cast to count how often the routine asks.
    ++const_cast<TimedLogic*>(this)->polls;
    return clock_.Time() >= restAt;
  }

 private:
  const engine::GameClock& clock_;
};

TEST_F(SharedRules, EndOfShotWaitsPollsEvaluatesAndHandsTheTurnOver) {
  struct Case {
    const char* name;
    double restAt;
    bool penalise;
    double evaluatedAt;
    int polls;
    double turnOverAt;
  } cases[] = {
      {"at rest at once: first test after 1.25 s", 0.0, false, 1.25, 1, 1.5},
      {"still rolling: polled every 0.25 s", 1.6, false, 1.75, 3, 2.0},
      {"long roll", 4.0, false, 4.0, 12, 4.25},
      {"a penalty waits 1.25 s before the turn over", 0.0, true, 1.25, 1, 2.5},
  };
  constexpr float kFrame = 1.0f / 64.0f;  // exact in binary, so the waits end on exact frames
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    turnOvers = 0;
    engine::GameClock clock;
    engine::RoutineRunner runner(clock);
    TimedLogic logic(clock);
    logic.GameInit(true);
    logic.restAt = c.restAt;
    logic.penalise = c.penalise;
    // The routine has to set this back to 0.25 before evaluating; if it were kept, the first case
    // would turn over at 2.5 instead of 1.5.
    logic.delay = 1.25f;  // left over from an earlier penalty
    MatchInfo::exchange = true;

    runner.Start(logic.OnOverControl(), "OnOverControl");
    double turnOverAt = -1.0;
    // The 10 s limit turns a routine that never hands over into a failed check instead of an
    // endless loop.
    while (clock.Time() < 10.0 && turnOverAt < 0.0) {
      clock.Advance(kFrame);
      runner.Step(clock);
      if (turnOvers > 0) turnOverAt = clock.Time();
    }
    EXPECT_DOUBLE_EQ(logic.evaluatedAt, c.evaluatedAt);
    EXPECT_EQ(logic.polls, c.polls);
    EXPECT_DOUBLE_EQ(turnOverAt, c.turnOverAt);
    EXPECT_EQ(turnOvers, 1);
    EXPECT_FALSE(logic.exchangeAtEvaluation);
    EXPECT_FLOAT_EQ(logic.delayAtEvaluation, 0.25f);
    EXPECT_EQ(runner.Count(), 0u);
  }
}

}  // namespace
}  // namespace rules_test
