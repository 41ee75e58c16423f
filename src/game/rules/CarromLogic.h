#pragma once
// Carrom: each side pockets its own colour (the player White, the opponent
// Black); the queen must be pocketed and covered by one more own puck; the
// last puck of a colour may not leave the board while the queen is on it;
// pocketing the striker is a foul. A side keeps the turn while it pockets
// an own puck or the queen without a foul. The match ends once the queen is
// gone for good and one colour has no pucks left.

#include "game/GameLogic.h"

class CarromLogic : public GameLogic {
 public:
  void OnGoal(Ball* ball, Hole* hole) override;
  void OverLogic() override;
};
