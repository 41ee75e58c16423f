/*
 * Turns a few anchors into a polyline in two passes. The first works out a control point on either
 * side of each inner anchor; the second samples one cubic per neighbouring pair. It keeps no
 * state, so equal input gives an equal path.
 */
#include "ui/common/GUIBezierPathTool.h"

#include <cmath>

namespace {

using engine::Vector2;

float Distance(Vector2 a, Vector2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

Vector2 Cubic(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
  const float u = 1.0f - t;
  const float a = u * u * u, b = 3.0f * u * u * t, c = 3.0f * u * t * t, d = t * t * t;
  return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

}  // namespace

std::vector<Vector2> GUIBezierPathTool::bezierPathForPoints(const std::vector<Vector2>& points, int segments) {
  if (points.size() < 2) return points;
  if (segments < 1) segments = 1;
  const std::size_t n = points.size();
  // incoming[i] and outgoing[i]: the control points on either side of anchor i.
  std::vector<Vector2> incoming(points), outgoing(points);
  // The end anchors are skipped and keep the copies made above. With two anchors the path is
  // therefore straight, though its samples lie closer together near both ends.
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const Vector2 a = points[i - 1], b = points[i], c = points[i + 1];
    const Vector2 m1 = Lerp(a, b, 0.5f), m2 = Lerp(b, c, 0.5f);
    const float ab = Distance(a, b), bc = Distance(b, c);
    // Coinciding anchors have no direction to keep: the split is the middle.
    const float r = ab + bc > 0.0f ? ab / (ab + bc) : 0.5f;
    // Shifting m1 and m2 by b - p keeps both control points on one line through b. For a (0,0), b
    // (3,0), c (3,1): r is 0.75, p (2.625,0.375), incoming (1.875,-0.375) and outgoing
    // (3.375,0.125).
    const Vector2 p = Lerp(m1, m2, r);
    incoming[i] = {b.x + m1.x - p.x, b.y + m1.y - p.y};
    outgoing[i] = {b.x + m2.x - p.x, b.y + m2.y - p.y};
  }
  std::vector<Vector2> path;
  path.reserve((n - 1) * static_cast<std::size_t>(segments) + 1);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // Stops short of t = 1, since the next span starts on that same anchor. Three anchors at 4
    // segments give 2 * 4 + 1 = 9 points.
    for (int s = 0; s < segments; ++s) {
      const float t = static_cast<float>(s) / static_cast<float>(segments);
      path.push_back(Cubic(points[i], outgoing[i], incoming[i + 1], points[i + 1], t));
    }
  }
  path.push_back(points.back());
  return path;
}
