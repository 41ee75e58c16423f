#include "game/table/GrazeSteps.h"

#include <algorithm>
#include <cmath>

namespace {

// Sub-steps one pair needs: the pair's relative travel over dt split so
// that a sub-step ends inside the stretch where the discs overlap.
int PairSteps(const MovingDisc& a, const MovingDisc& b, float dt) {
  const engine::Vector2 start = a.position - b.position;
  const engine::Vector2 travel = (a.velocity - b.velocity) * dt;
  const float reach = a.radius + b.radius;
  // Too far apart on either axis to meet within the step: most pairs.
  if (std::fabs(start.x) > reach + std::fabs(travel.x) || std::fabs(start.y) > reach + std::fabs(travel.y)) return 1;
  const float travelSq = travel.x * travel.x + travel.y * travel.y;
  if (travelSq <= 0.0f) return 1;
  // Already touching: Box2D keeps the contact it has.
  if (start.x * start.x + start.y * start.y <= reach * reach) return 1;
  const float t = std::clamp(-(start.x * travel.x + start.y * travel.y) / travelSq, 0.0f, 1.0f);
  const engine::Vector2 closest = start + travel * t;
  const float missSq = closest.x * closest.x + closest.y * closest.y;
  if (missSq >= reach * reach) return 1;
  // Half the length of relative travel spent overlapping (a chord of the
  // circle of radius `reach`); the sub-step must be shorter than the chord.
  const float halfChord = std::sqrt(reach * reach - missSq);
  const float length = std::sqrt(travelSq);
  const int steps = static_cast<int>(std::ceil(length / (1.8f * halfChord)));
  return std::clamp(steps, 1, kMaxGrazeSteps);
}

}  // namespace

int GrazeSteps(const std::vector<MovingDisc>& discs, float dt) {
  int steps = 1;
  for (std::size_t i = 0; i < discs.size(); ++i)
    for (std::size_t j = i + 1; j < discs.size(); ++j) steps = std::max(steps, PairSteps(discs[i], discs[j], dt));
  return steps;
}
