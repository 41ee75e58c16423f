/*
 * Places points along a polyline by length and drives a node over them with a tween. MoveAlongPath
 * asks PointAt for a position at each tween value, so easing acts on the distance covered and not
 * on the spacing of the samples. The anchor functions supply the three points from which such a
 * flight can be built.
 */
#include "ui/common/PathMotion.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/node/Node.h"

namespace path_motion {

namespace {

float Length(engine::Vector2 a, engine::Vector2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

engine::Vector2 PointAt(const std::vector<engine::Vector2>& path, float fraction) {
  if (path.empty()) return {};
  if (path.size() == 1 || fraction <= 0.0f) return path.front();
  if (fraction >= 1.0f) return path.back();
  float total = 0.0f;
  for (std::size_t i = 1; i < path.size(); ++i) total += Length(path[i - 1], path[i]);
  if (total <= 0.0f) return path.back();
  // Walks off whole pieces until the rest falls inside one. On (0,0), (3,0), (3,1) the fraction
  // 0.875 gives 3.5 of 4; the first piece takes 3, and 0.5 of the second is (3,0.5).
  float left = fraction * total;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const float piece = Length(path[i - 1], path[i]);
    // Repeated points make pieces of length 0, which must not reach the division.
    if (left <= piece && piece > 0.0f) {
      const float t = left / piece;
      return path[i - 1] + (path[i] - path[i - 1]) * t;
    }
    left -= piece;
  }
  // Reached when rounding leaves a little more than the last piece holds.
  return path.back();
}

engine::FloatTweenPtr MoveAlongPath(engine::Node& node, std::vector<engine::Vector2> path, float duration) {
  // Shared, so that copies of the callback use one path instead of copying its points.
  auto shared = std::make_shared<std::vector<engine::Vector2>>(std::move(path));
  if (!shared->empty()) node.SetLocalPosition(shared->front());
  engine::Node* moved = &node;
  // The tween is linked to the node's life, so `moved` is alive whenever it runs.
  return engine::DOValue(node, 0.0f, 1.0f, duration,
                         [moved, shared](float t) { moved->SetLocalPosition(PointAt(*shared, t)); });
}

std::vector<engine::Vector2> FlightAnchorsAround(engine::Vector2 start, engine::Vector2 target, engine::Vector2 pivot,
                                                 engine::Vector2 offset) {
  const engine::Vector2 middle = (start + target) * 0.5f;
  const float length = Length(start, target);
  // From (0,0) to (300,400) with pivot (300,0) and offset (0.1,0): middle (150,200), length 500,
  // bend (225,100) + (50,0) = (275,100).
  const engine::Vector2 bend = (pivot + middle) * 0.5f + offset * length;
  return {start, bend, target};
}

std::vector<engine::Vector2> FlightAnchors(engine::Vector2 start, engine::Vector2 target, engine::Vector2 offset) {
  return FlightAnchorsAround(start, target, {target.x, start.y}, offset);
}

engine::Vector2 ToLocalOf(const engine::Node& from, engine::Vector2 local, const engine::Node& to) {
  // Goes through canvas space, so the two nodes need no common parent.
  return to.CanvasToLocal(from.LocalToCanvas(local));
}

}  // namespace path_motion
