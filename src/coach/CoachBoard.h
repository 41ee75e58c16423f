#pragma once
// The board as the player sees it, copied out of the live table for the
// shot coach: every piece still on the table, the side to move and what
// the rules know of the match (scores, the queen). Plain values, so the
// coach can work on its own thread while the table goes on.

#include <vector>

#include "core/GameTypes.h"
#include "engine/base/Vector.h"

class GameLogic;

struct CoachPiece {
  BallType type = BallType::White;
  engine::Vector2 position;  // board-local
  bool fixedRotation = false;  // its design never spins (the classic set)
};

// Where the queen stands in the match.
enum class CoachQueen { OnBoard, PocketedByMover, PocketedByOther, Covered };

struct CoachBoard {
  Mode mode = Mode::Carrom;
  bool sixBall = false;           // six pieces a side: Freestyle's target is 120, not 160
  bool moverIsBottom = true;      // the mover strikes from y = -3.5 (else from 3.5)
  BallType moverColour = BallType::White;  // Carrom and Disc Pool; Freestyle: any piece scores
  std::vector<CoachPiece> pieces;  // the striker not included
  int moverScore = 0;
  int otherScore = 0;
  CoachQueen queen = CoachQueen::OnBoard;
  float strikerForce = 1.0f;  // the mover's striker's force factor (GameData::StrikerForce)

  // The live table's board for the side to move (main thread only: it
  // reads GameLogic's lists and the match's state: scores, the queen).
  static CoachBoard FromTable(const GameLogic& logic);
  // The same from the lists alone, for a caller without the rule set at
  // hand: the side of the striker to move, no scores, the queen on the
  // board or else taken as covered.
  static CoachBoard FromTable();
};
