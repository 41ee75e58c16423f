#pragma once
// The fallback: a hit close to the centre of one random target piece. It is
// scored 0.1 (weighted 0.4), so it wins only when nothing better exists,
// and it exists whenever there is a target, so the opponent always has a shot.

#include "ai/ScatterPath.h"

namespace AILogic {

class MinimumPath : public ScatterPath {
 public:
  explicit MinimumPath(BallPtr ball) : ScatterPath(std::move(ball)) {}

  void Evaluate() override { pv = 0.1f; }

  // The last step of the spread-shot thinking: picks a piece at random from
  // AI::balls in Freestyle and from AI::blackBalls otherwise, makes its
  // fallback path and appends it to AI::paths. Returns it, or null when
  // there is no piece to pick.
  static std::shared_ptr<MinimumPath> AddFallback();
};

}  // namespace AILogic
