#pragma once
// A table without physics for the rule sets: pieces are components on the
// nodes of a local tree, pockets are reported by calling OnGoal directly,
// and a stand-in for the table puts returned pieces back into the lists the
// way the real one does (at once, inside the trigger). Every event the rules
// send that a player would see is logged as one line, in order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "core/EventCallback.h"
#include "core/EventManager.h"
#include "core/GameTypes.h"
#include "core/ShareClass.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "game/Ball.h"
#include "game/GameLogic.h"
#include "game/Hole.h"
#include "game/Role.h"
#include "game/TableEvents.h"

namespace rules_test {

inline const char* Name(BallType type) {
  switch (type) {
    case BallType::Queen: return "Queen";
    case BallType::Black: return "Black";
    case BallType::White: return "White";
    case BallType::Cue: return "Cue";
  }
  return "?";
}

inline const char* Name(RoleType role) { return role == RoleType::Player ? "Player" : "AI"; }

// Where the queen is before the shot, seen from the side to move.
enum class QueenState { OnBoard, LockedByMover, CoveredByMover, LockedByOther, CoveredByOther, Absent };

// One shot: the board and the sides before it, what it pocketed (pockets
// 0, 1, 2, 3, 0, ... in order), and what the evaluation must leave.
struct RuleCase {
  const char* name;
  RoleType mover = RoleType::Player;
  int white = 5;
  int black = 5;
  QueenState queen = QueenState::OnBoard;
  int playerScore = 0;
  int aiScore = 0;
  std::vector<BallType> moverGoalList = {};  // Freestyle: what the mover scored before
  std::vector<BallType> pocketed = {};
  bool practice = false;
  bool sixBall = false;
  // --- expected
  int playerScoreAfter = 0;
  int aiScoreAfter = 0;
  std::vector<std::string> log = {};  // in order
  bool kept = false;
  bool moverLockAfter = false;
  bool moverCoveredAfter = false;
  std::vector<BallType> moverGoalListAfter = {};  // checked when the rule set keeps one
};

inline void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// Test names from the case names.
inline std::string CaseName(const ::testing::TestParamInfo<RuleCase>& info) {
  std::string name;
  for (const char* p = info.param.name; *p != '\0'; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

class RulesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    GameLogic::ClearLists();
    for (int i = 0; i < 4; ++i) {
      engine::Node& node = tree_.PersistentRoot().AddChild("Hole_" + std::to_string(i));
      node.SetLocalPosition({(i == 1 || i == 2) ? 4.68f : -4.68f, i < 2 ? 4.63f : -4.63f});
      Hole& hole = node.AddComponent<Hole>();
      hole.index = i;
      GameLogic::holes.push_back(&hole);
    }
    GameLogic::playerCue = MakePiece<Striker>(BallType::Cue);
    GameLogic::aiCue = MakePiece<Striker>(BallType::Cue);
    GameLogic::cue = GameLogic::playerCue;
    GameLogic::onMatchDecided = [this](bool won) { decided.push_back(won); };
    Listen();
  }

  void TearDown() override {
    GameLogic::ClearLists();
    engine::ResetProcessState();
  }

  // --- the board
  template <class T = Ball>
  T* MakePiece(BallType type) {
    engine::Node& node = tree_.PersistentRoot().AddChild("piece");
    T& piece = node.AddComponent<T>();
    piece.type = type;
    piece.index = nextIndex_++;
    return &piece;
  }

  // A piece on the board, in the lists the table would put it in.
  Ball* Place(BallType type) {
    if (type == BallType::Queen) {
      Queen* q = MakePiece<Queen>(BallType::Queen);
      GameLogic::queen = q;
      GameLogic::balls.push_back(q);
      GameLogic::blackBalls.push_back(q);
      GameLogic::whiteBalls.push_back(q);
      return q;
    }
    Ball* ball = MakePiece(type);
    GameLogic::balls.push_back(ball);
    (type == BallType::White ? GameLogic::whiteBalls : GameLogic::blackBalls).push_back(ball);
    return ball;
  }

  void Board(int white, int black, QueenState queenState, GameLogic& logic) {
    if (queenState == QueenState::OnBoard) Place(BallType::Queen);
    for (int i = 0; i < white; ++i) Place(BallType::White);
    for (int i = 0; i < black; ++i) Place(BallType::Black);
    Role& mover = logic.matchInfo.Current();
    Role& other = &mover == &logic.matchInfo.player ? logic.matchInfo.ai : logic.matchInfo.player;
    switch (queenState) {
      case QueenState::LockedByMover: mover.queenLock = true; break;
      case QueenState::CoveredByMover: mover.queen = true; break;
      case QueenState::LockedByOther: other.queenLock = true; break;
      case QueenState::CoveredByOther: other.queen = true; break;
      case QueenState::OnBoard:
      case QueenState::Absent: break;
    }
  }

  // A match whose side to move is `mover`.
  static void MoverIs(GameLogic& logic, RoleType mover) {
    logic.GameInit(true);
    if (mover == RoleType::AI) logic.matchInfo.turnIndex = 1;
    GameLogic::cue = mover == RoleType::Player ? GameLogic::playerCue : GameLogic::aiCue;
  }

  // Pockets a piece of that type (the first on the board, or the mover's
  // striker) in pocket `pocket`, the way the "Goal" trigger reports it.
  void Pocket(GameLogic& logic, BallType type, int pocket) {
    Ball* ball = nullptr;
    if (type == BallType::Cue) {
      ball = GameLogic::cue;
    } else {
      for (Ball* b : GameLogic::balls)
        if (b->type == type) {
          ball = b;
          break;
        }
    }
    ASSERT_NE(ball, nullptr) << "no " << Name(type) << " on the board to pocket";
    logic.OnGoal(ball, GameLogic::holes[static_cast<std::size_t>(pocket)]);
  }

  // Sets up the case, pockets its pieces, evaluates and checks the result.
  // Penalties lengthen the wait in Carrom and Disc Pool, not in Freestyle.
  void Run(GameLogic& logic, const RuleCase& c, bool checkGoalList, bool penaltiesLengthenWait) {
    SCOPED_TRACE(c.name);
    ShareClass::isPractice = c.practice;
    ShareClass::sixBall = c.sixBall;
    MoverIs(logic, c.mover);
    Board(c.white, c.black, c.queen, logic);
    logic.matchInfo.player.score = c.playerScore;
    logic.matchInfo.ai.score = c.aiScore;
    Role& mover = logic.matchInfo.Current();
    mover.goalList = c.moverGoalList;

    for (std::size_t i = 0; i < c.pocketed.size(); ++i) Pocket(logic, c.pocketed[i], static_cast<int>(i % 4));
    MatchInfo::exchange = false;
    logic.delay = 0.25f;
    logic.OverLogic();

    EXPECT_EQ(logic.matchInfo.player.score, c.playerScoreAfter);
    EXPECT_EQ(logic.matchInfo.ai.score, c.aiScoreAfter);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(logic.matchInfo.CurrentTurn() == c.mover, c.kept) << "turn kept";
    EXPECT_EQ(MatchInfo::exchange, !c.kept);
    EXPECT_EQ(mover.queenLock, c.moverLockAfter) << "mover's queen lock";
    EXPECT_EQ(mover.queen, c.moverCoveredAfter) << "mover covered the queen";
    if (checkGoalList) {
      EXPECT_EQ(mover.goalList, c.moverGoalListAfter);
    }

    const bool foul = std::any_of(c.log.begin(), c.log.end(), [](const std::string& l) { return l.starts_with("Foul"); });
    EXPECT_FLOAT_EQ(logic.delay, foul && penaltiesLengthenWait ? 1.25f : 0.25f);
    std::vector<bool> expectedDecision;
    for (const auto& line : c.log)
      if (line.starts_with("GameOver")) expectedDecision.push_back(line == "GameOver player");
    EXPECT_EQ(decided, expectedDecision) << "result hook";
    EXPECT_EQ(logic.gameOver, !expectedDecision.empty());

    const auto pieces = std::count_if(c.pocketed.begin(), c.pocketed.end(), [](BallType t) { return t != BallType::Cue; });
    EXPECT_EQ(static_cast<long>(cleared.size()), static_cast<long>(pieces)) << "pieces cleared from the table";
    for (Ball* gone : cleared) {
      EXPECT_EQ(std::count(GameLogic::balls.begin(), GameLogic::balls.end(), gone), 0);
      EXPECT_EQ(std::count(GameLogic::blackBalls.begin(), GameLogic::blackBalls.end(), gone), 0);
      EXPECT_EQ(std::count(GameLogic::whiteBalls.begin(), GameLogic::whiteBalls.end(), gone), 0);
    }
    if (std::count(c.pocketed.begin(), c.pocketed.end(), BallType::Cue) > 0) {
      EXPECT_FALSE(GameLogic::cue->GetNode().ActiveSelf()) << "a pocketed striker is hidden";
    }
    EXPECT_EQ(logic.goal, GoalType::None);
    EXPECT_TRUE(logic.goals.empty());
  }

  // --- what the rules said
  std::vector<std::string> log;  // Foul, Reset*, SendMsg, GameOver lines
  std::vector<std::string> lockEvents;
  std::vector<bool> decided;     // onMatchDecided calls
  std::vector<Ball*> cleared;
  std::vector<engine::Vector3> resetFrom;  // "ResetBall" start positions
  int turnOvers = 0;

 private:
  void Listen() {
    EventManager::StartListening(table_events::kFoul, EventCallback<std::string>(this, "foul", [this](std::string key) {
      log.push_back("Foul " + key);
    }));
    EventManager::StartListening(table_events::kSendMsg,
                                 EventCallback<RoleType, std::string>(this, "msg", [this](RoleType role, std::string text) {
                                   log.push_back(std::string("SendMsg ") + Name(role) + " " + text);
                                 }));
    EventManager::StartListening(table_events::kGameOver, EventCallback<bool>(this, "over", [this](bool won) {
      log.push_back(won ? "GameOver player" : "GameOver ai");
    }));
    EventManager::StartListening(table_events::kClearBall,
                                 EventCallback<Ball*>(this, "clear", [this](Ball* ball) { cleared.push_back(ball); }));
    EventManager::StartListening(table_events::kTurnOver, EventCallback<>(this, "turn", [this] { ++turnOvers; }));
    EventManager::StartListening(table_events::kLockQueen,
                                 EventCallback<bool, Role*>(this, "lock", [this](bool locked, Role* role) {
                                   lockEvents.push_back(std::string(locked ? "lock " : "unlock ") + Name(role->type) +
                                                        (role->queenLock ? " held" : " free"));
                                 }));
    EventManager::StartListening(table_events::kResetBall,
                                 EventCallback<BallType, engine::Vector3>(this, "reset", [this](BallType type, engine::Vector3 from) {
                                   log.push_back(std::string("ResetBall ") + Name(type));
                                   resetFrom.push_back(from);
                                   Return(type);
                                 }));
    EventManager::StartListening(
        table_events::kResetPreviouslyBall, EventCallback<BallType, RoleType>(this, "previous", [this](BallType type, RoleType role) {
          log.push_back(std::string("ResetPreviouslyBall ") + Name(type) + " " + Name(role));
          Return(type);
        }));
    EventManager::StartListening(table_events::kResetQueen, EventCallback<RoleType>(this, "queen", [this](RoleType role) {
                                   log.push_back(std::string("ResetQueen ") + Name(role));
                                   Return(BallType::Queen);
                                 }));
  }

  // The table's answer to a returned piece: back in the lists at once; a
  // queen already on the board only moves.
  void Return(BallType type) {
    if (type == BallType::Queen && GameLogic::queen != nullptr) return;
    Place(type);
  }

  engine::SceneTree tree_;
  int nextIndex_ = 1;
};

// One row of a rule set's table per test.
class RuleTable : public RulesFixture, public ::testing::WithParamInterface<RuleCase> {};

}  // namespace rules_test
