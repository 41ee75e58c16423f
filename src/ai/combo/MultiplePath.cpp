/*
 * Scores a combination in which the first listed piece goes into the pocket and the last is hit by
 * the striker. The spot where the two must touch becomes the aim target, which feeds the angle;
 * angle and total run then feed the base score. A new path holds just the goal piece, so a struck
 * piece must be added before the combination scoring applies.
 */
#include "ai/combo/MultiplePath.h"

#include "core/Tool.h"

namespace AILogic {

MultiplePath::MultiplePath(BallPtr ball, HolePtr targetHole) : GoalPath() {
  balls.push_back(std::move(ball));
  hole = std::move(targetHole);
}

// Not the implicit copy: a combination made from a seed starts from the
// turn's free baseline and keeps none of the seed's scoring.
MultiplePath::MultiplePath(const MultiplePath& seed) : GoalPath() {
  // The list itself is copied, so adding a struck piece here leaves the seed reusable for the next
  // candidate.
  balls = seed.balls;
  hole = seed.hole;
}

// Needs a piece and a pocket. With the goal piece at (0, 0) and the pocket at (4, 0) the spot is
// (-0.56, 0).
engine::Vector3 MultiplePath::ContactSpot() const {
  const engine::Vector3 goal = balls.front()->local;
  return goal + (goal - hole->local).Normalized() * kPieceContact;
}

std::string MultiplePath::ToString() const {
  std::string text = "Hole:" + std::to_string(hole ? hole->index : 0);
  for (const BallPtr& ball : balls) text += "    Ball:" + std::to_string(ball->index);
  return text;
}

BallPtr MultiplePath::HitBall() const { return balls.empty() ? nullptr : balls.back(); }

// With a single piece, front and back are the same entry, so this replaces the goal piece too.
void MultiplePath::SetHitBall(BallPtr ball) {
  if (balls.empty()) {
    balls.push_back(std::move(ball));
  } else {
    balls.back() = std::move(ball);
  }
}

BallPtr MultiplePath::GoalBall() const { return balls.empty() ? nullptr : balls.front(); }

void MultiplePath::SetGoalBall(BallPtr ball) {
  if (balls.empty()) {
    balls.push_back(std::move(ball));
  } else {
    balls.front() = std::move(ball);
  }
}

Item MultiplePath::LBOItem() const {
  if (balls.size() <= 1 || !hole) return GoalPath::LBOItem();
  return Item::AtLocal(ContactSpot());
}

float MultiplePath::Angle() const {
  const engine::Vector3 s = StrikerLocal();
  const engine::Vector3 h = hitPos;
  const engine::Vector3 l = LBOItem().local;
  const engine::Vector3 p = hole ? hole->local : l;
  using engine::Vector3;
  // A dead straight shot gives 180 for each term; bending just the pocket line by 30 degrees gives
  // 150, 180 and 150, mean 160.
  return (Vector3::Angle(s - h, p - l) + Vector3::Angle(s - h, l - h) + Vector3::Angle(p - l, h - l)) / 3.0f;
}

float MultiplePath::TotalDistance() const {
  if (balls.empty()) return GoalPath::TotalDistance();
  // With a lone piece (a seed) the struck piece is the goal piece itself.
  const engine::Vector3 struck = balls.size() > 1 ? balls[1]->local : balls[0]->local;
  const engine::Vector3 goal = balls[0]->local;
  float distance = engine::Vector3::Distance(struck, StrikerLocal()) + engine::Vector3::Distance(struck, goal);
  if (hole) distance += engine::Vector3::Distance(goal, hole->local);
  return distance;
}

void MultiplePath::Evaluate() {
  // The base formula already runs on this path's Angle() and TotalDistance().
  GoalPath::Evaluate();
  const BallPtr struck = HitBall();
  if (!hole || !struck || balls.size() < 2) return;
  const engine::Vector3 goal = balls.front()->local;
  const engine::Vector3 spot = goal - (hole->local - goal).Normalized() * kPieceContact;
  const float turn = engine::Vector3::Angle(hole->local - goal, struck->local - spot);
  // A struck piece straight behind the spot gives 180 and keeps the full value; 112.5 halves it,
  // and 90 leaves nothing.
  pv *= Tool::RemapLimit(90.0f, 135.0f, 0.0f, 1.0f, turn);
}

}  // namespace AILogic
