#pragma once
// What the rule set of the board makes of one tried shot, as a score for
// ranking: points won, fouls, the queen and its cover, whether the mover
// keeps the turn and what the board leaves for the next strike (the
// mover's own, or the opponent's when the turn passes).

#include "coach/CoachBoard.h"
#include "coach/CoachTable.h"

struct CoachVerdict {
  float value = 0.0f;
  bool foul = false;
  bool keepsTurn = false;
  int scored = 0;          // pieces that count for the mover
  int firstScored = -1;    // board index of one of them (the queen first), or -1
};

// Whether a piece of this type counts for the mover on this board.
bool CoachCountsForMover(const CoachBoard& board, BallType type);

CoachVerdict CoachJudge(const CoachBoard& board, const CoachOutcome& outcome);
