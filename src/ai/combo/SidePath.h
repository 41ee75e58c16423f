#pragma once
// A shot along the cushion for an own piece lying against it: the striker
// aims at a point between the piece's centre and its contact position for
// one of the two pockets at the ends of that cushion, so it meets the
// piece first and drives it along the cushion towards the pocket.

#include "ai/GoalPath.h"

namespace AILogic {

class SidePath : public GoalPath {
 public:
  SidePath(HolePtr targetHole, BallPtr ball);

  // At the aim point, between the way to the pocket and the way back to the striker.
  float Angle() const override;
  // Angle over 145, unclamped.
  void Evaluate() override;
};

}  // namespace AILogic
