#include "ai/StraightPath.h"

namespace AILogic {

StraightPath::StraightPath(BallPtr ball, HolePtr targetHole) : GoalPath(std::move(targetHole), ball, ball) {}

std::string StraightPath::ToString() const {
  const BallPtr ball = HitBall();
  return "Ball:" + (ball ? std::to_string(ball->index) : std::string("-")) +
         "    Hole:" + (hole ? std::to_string(hole->index) : std::string("-"));
}

}  // namespace AILogic
