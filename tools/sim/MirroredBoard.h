#pragma once
// The planner always plays the top side with Black. To plan for the bottom
// side, the live board is turned half a turn for the length of a scope:
// every piece to (−x, −y), and the score gap seen from the other side. In
// Carrom and Disc Pool White and Black also trade roles (types and lists),
// as the bottom side's own colour is White. Freestyle keeps the colours: no
// colour belongs to a side there and each scores the same for both, so the
// bottom side sees the pieces as they are, as the top side does; turning
// them would make it read the standard formation with its two outer rings
// exchanged and play a different game. Destruction puts everything back
// exactly, so the physics never sees the turned board.
//
// A plan made inside the scope is mirrored back with StrikerX and Impulse.

#include <vector>

#include "core/GameTypes.h"
#include "engine/base/Vector.h"

class Ball;

class MirroredBoard {
 public:
  MirroredBoard();
  ~MirroredBoard();
  MirroredBoard(const MirroredBoard&) = delete;
  MirroredBoard& operator=(const MirroredBoard&) = delete;

  // The striker's x on the bottom baseline for a planned top-side x.
  static float StrikerX(float plannedX) { return -plannedX; }
  static engine::Vector2 Impulse(engine::Vector2 planned) { return planned * -1.0f; }

 private:
  struct Saved {
    Ball* ball;
    engine::Vector3 position;
    BallType type;
  };
  std::vector<Saved> saved_;
  int gap_ = 0;
  bool coloursTraded_ = false;
};
