#pragma once
// A plain full hit on the queen's centre. Its value (0.5, weighted 0.4) is
// raised or lowered afterwards by the queen weighting of the turn's
// decision, which depends on the rule set and the score.

#include "ai/ScatterPath.h"

namespace AILogic {

class QueenPath : public ScatterPath {
 public:
  explicit QueenPath(BallPtr queen) : ScatterPath(std::move(queen)) {}

  // The middle of the free range when it is free, else the free interval
  // end nearest to that middle. Nothing when the whole baseline is shadowed.
  using GoalPath::SetSwingPos;
  void SetSwingPos() override;
};

}  // namespace AILogic
