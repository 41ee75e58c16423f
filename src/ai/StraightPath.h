#pragma once
// A direct shot: the striker drives one own piece straight into a pocket.

#include "ai/GoalPath.h"

namespace AILogic {

class StraightPath : public GoalPath {
 public:
  StraightPath(BallPtr ball, HolePtr targetHole);

  std::string ToString() const override;
  float PvAngleCoe() const override { return 1.0f; }
};

}  // namespace AILogic
