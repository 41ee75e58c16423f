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
//
// Returned pieces ("ResetBall", "ResetPreviouslyBall", "ResetQueen") are
// expected back in the lists by the time the trigger returns: the rules
// test whether the queen is on the board, and Disc Pool whether a colour is
// empty, right after asking for them.
//
// The end of a match: a rule set that decides the match calls
// onMatchDecided(playerWon) once (the result screen of a staked match, or
// practice's own result popup, installs it), then triggers "GameOver" with
// the same flag. With no hook installed only "GameOver" is sent.

#include <functional>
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

  // Called once when a rule set (or Win) decides the match, before
  // "GameOver"; true: the player (bottom side) won. Process-wide, like the
  // result screen it stands for; engine::ResetProcessState() empties it.
  static std::function<void(bool playerWon)> onMatchDecided;

  // The colour a side plays: White for the player, Black for the opponent.
  static BallType OwnType(RoleType role) { return role == RoleType::Player ? BallType::White : BallType::Black; }
  // Pucks of a list, leaving the queen out.
  static int CountPucks(const std::vector<Ball*>& list);

  GameLogic() = default;
  GameLogic(const GameLogic&) = delete;
  GameLogic& operator=(const GameLogic&) = delete;
  virtual ~GameLogic() = default;

  // --- the match
  MatchInfo matchInfo;
  GoalType goal = GoalType::None;
  // The pieces of this shot that the rule set records. The pieces themselves
  // were cleared from the table when pocketed and may be destroyed by the
  // evaluation: read their types with GoalTypeAt, never through `ball`.
  std::vector<GoalBall> goals;
  bool gameOver = false;
  bool playerWon = false;  // the decided result, once gameOver
  float delay = 0.25f;

  // --- what a rule set decides
  virtual void OnGoal(Ball* ball, Hole* hole) { (void)ball; (void)hole; }
  virtual void OverLogic() {}

  // --- shared operations
  void GameInit(bool playerFirst);
  void SetGoal(GoalType type);
  void ChangeCue();
  int Gap() const;
  // Out of the lists, then "ClearBall".
  void Clear(Ball* ball);
  // Returns this shot's pucks of `type` from their pockets, and (if the
  // mover has scored) one more of `type` from its score, taking a point.
  void Punish(BallType type);
  // Returns every piece of this shot, and (if the mover has scored) one of
  // the mover's colour from its score, taking a point.
  void Punish();
  // The mover ran out of time: an uncovered queen returns, the turn passes.
  void OnOverTime();
  // Test shortcut: the player wins.
  void Win();
  void Teardown();
  // The end-of-shot routine: from 1.25 s after the strike, every 0.25 s,
  // tests for rest; then exchange = false, delay = 0.25, OverLogic, waits
  // `delay` (1.25 after a shared penalty) and triggers "TurnOver". The
  // routine refers to this rule set: its runner must stop it before the
  // rule set goes (the controller owns both).
  engine::Routine OnOverControl();

  // --- the shot's record
  void AddGoal(Ball* ball, Hole* hole);
  BallType GoalTypeAt(std::size_t i) const;
  bool GoalsContain(BallType type) const;
  // goal = None, goals emptied.
  void ResetShot();

 protected:
  // Rest detection for the end-of-shot routine; tests replace it.
  virtual bool AllAtRest() const { return IsAllBallStatic(); }

  void Foul(const char* key) const;
  void SendMsg(RoleType role, const char* key) const;
  // "SendMsg" with the cover reminder when the side now to move holds an
  // uncovered queen and is the player (or this is practice).
  void CoverReminder() const;
  // Records the result; a later call overrides an earlier one until the
  // result is announced, after which the match stays as announced.
  void DecideMatch(bool won);
  // The hook and "GameOver", if the match was decided; once a match. A
  // turn still running when the match was decided (test mode's Win during
  // the opponent's shot) ends with its own check, which must not pay or
  // count the result a second time.
  void AnnounceIfOver();
  void RemoveGoalAt(std::size_t i);
  // Empties goals, keeping goal.
  void ClearGoals();
  // The world position a returned piece flies in from.
  static engine::Vector3 PocketPosition(const Hole* hole);

 private:
  std::vector<BallType> goalTypes_;  // parallel to goals
  bool announced_ = false;
};
