#pragma once
// The planner always plays the top side with Black. To plan for the bottom
// side, the live board is turned half a turn for the length of a scope:
// every piece to (−x, −y), White and Black trade roles (types and lists),
// and the score gap seen from the other side. Destruction puts everything
// back exactly, so the physics never sees the turned board.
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
};
