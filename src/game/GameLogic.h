#pragma once
// The machinery every rule set shares, and the piece lists of the table.
//
// The lists are process-wide, as the opponent and the screens reach them
// directly; the table fills them (layouts, returned pieces) and the rule
// sets empty them (Clear). Pieces are owned by their nodes: a piece leaves
// the lists first, then "ClearBall" asks the table to destroy it.
//
// A rule set (CarromLogic, FreestyleLogic, DiscPoolLogic) overrides OnGoal
// (a piece was pocketed, called inside the "Goal" trigger) and OverLogic
// (the end-of-shot evaluation).

#include <memory>
#include <vector>

#include "core/GameTypes.h"
#include "engine/base/Vector.h"
#include "engine/routine/Routine.h"
#include "game/Ball.h"
#include "game/Hole.h"
#include "game/MatchInfo.h"

class GameLogic {
 public:
  // --- the piece lists
  static Striker* aiCue;      // the top side's striker
  static Striker* playerCue;  // the bottom side's striker
  static Striker* cue;        // the striker of the side to move
  static Queen* queen;        // while on the board
  static std::vector<Ball*> balls;       // every piece but the strikers, in creation order
  static std::vector<Ball*> blackBalls;  // black pucks and the queen
  static std::vector<Ball*> whiteBalls;  // white pucks and the queen
  static std::vector<Hole*> holes;       // Hole_0 .. Hole_3

  // A free spot for one piece, closest to the board centre (board-local).
  static engine::Vector3 FindCloseCenterPos();
  // The striker and every piece are at rest.
  static bool IsAllBallStatic();
  // Empties the lists (scene end, tests).
  static void ClearLists();

  // The rule set of a mode.
  static std::unique_ptr<GameLogic> Create(Mode mode);

  virtual ~GameLogic() = default;

  // --- the match
  MatchInfo matchInfo;
  GoalType goal = GoalType::None;
  std::vector<GoalBall> goals;
  bool gameOver = false;
  float delay = 0.25f;

  // --- what a rule set decides
  virtual void OnGoal(Ball* ball, Hole* hole) { (void)ball; (void)hole; }
  virtual void OverLogic() {}

  // --- shared operations
  void GameInit(bool playerFirst);
  void SetGoal(GoalType type);
  void ChangeCue();
  int Gap() const;
  void Clear(Ball* ball);
  void Punish(BallType type);
  void Punish();
  void OnOverTime();
  void Win();
  void Teardown();
  // The end-of-shot routine: waits for rest, evaluates, triggers "TurnOver".
  engine::Routine OnOverControl();
};
