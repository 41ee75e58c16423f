#pragma once
// One turn of the opponent's planner for either side of a headless table:
// the top side plans on the board as it is, the bottom side on the board
// turned half a turn (MirroredBoard), its plan turned back.

#include <string>

#include "core/GameTypes.h"
#include "engine/base/Vector.h"

struct PlannedStrike {
  float strikerX = 0.0f;    // on the side's own baseline
  engine::Vector2 impulse;  // what the striker receives
  double planMicroseconds = 0.0;
  // The kind of shot chosen: a PathType name, "Opening" for the break, or
  // "Soft" for the gentle shot played when no piece is left to aim at.
  std::string pathType;
};

// Plans at `level` for `side`; isOpening: the side's break.
PlannedStrike PlanStrike(RoleType side, int level, bool isOpening);
