/*
 * Values a cushion shot purely by its angle at hitPos: 145 gives 1, a straight 180 about 1.24.
 */
#include "ai/combo/SidePath.h"

namespace AILogic {

SidePath::SidePath(HolePtr targetHole, BallPtr ball) : GoalPath(std::move(targetHole), ball, ball) {}

float SidePath::Angle() const {
  return engine::Vector3::Angle(hole->local - hitPos, StrikerLocal() - hitPos);
}

void SidePath::Evaluate() { pv = Angle() / 145.0f; }

}  // namespace AILogic
