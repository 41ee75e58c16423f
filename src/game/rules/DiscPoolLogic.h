#pragma once
// Disc Pool: no queen; each side pockets its own colour (the player White,
// the opponent Black) and keeps the turn while it does; pocketing the
// striker is a foul. The side whose colour is cleared first wins, whoever
// pocketed the pucks.

#include "game/GameLogic.h"

class DiscPoolLogic : public GameLogic {
 public:
  void OnGoal(Ball* ball, Hole* hole) override;
  void OverLogic() override;
};
