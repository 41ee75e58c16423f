#pragma once
// One side of a match: its score, its hold on the queen, and (Freestyle)
// the pieces it has scored.

#include <vector>

#include "core/GameTypes.h"

class Role {
 public:
  explicit Role(RoleType roleType = RoleType::Player) : type(roleType) {}

  RoleType type;
  int score = 0;
  bool queen = false;      // this side has covered the queen
  bool queenLock = false;  // pocketed the queen, not covered yet
  std::vector<BallType> goalList;

  // score += value, then "ScoreChange" with this role.
  void AddScore(int value);
  // queenLock = true, then "LockQueen" (true, this role).
  void QueenLock();
  // "LockQueen" (false, this role) first, then queenLock = false.
  void QueenUnlock();
  // Only while queenLock: the queen is covered (no event).
  void GetQueen();
};
