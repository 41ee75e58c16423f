#pragma once
// Listens to the table's events while it lives, as the match controller
// would: each pocketed piece goes to the rules (after the subclass has
// seen it), returned pieces come back through the board, and each foul
// the rules call is passed on.

#include <string>

#include "core/GameTypes.h"
#include "engine/base/Vector.h"

class Ball;
class GameLogic;
class Hole;
class TableBoard;

class TableReferee {
 public:
  TableReferee(TableBoard& board, GameLogic& logic);
  virtual ~TableReferee();
  TableReferee(const TableReferee&) = delete;
  TableReferee& operator=(const TableReferee&) = delete;

 protected:
  virtual void Pocketed(Ball& ball, Hole& hole) = 0;
  virtual void FoulCalled(std::string key) = 0;
  TableBoard& board_;

 private:
  void OnGoal(Ball* ball, Hole* hole);
  void OnFoul(std::string key);
  void OnResetBall(BallType type, engine::Vector3 from);
  void OnResetPreviouslyBall(BallType type, RoleType role);
  void OnResetQueen(RoleType role);

  GameLogic& logic_;
};
