#pragma once
// The curved flight of flying coins, gems and chests: a smooth curve
// through a few anchor points, sampled into a polyline that MoveAlongPath
// (PathMotion.h) follows.

#include <vector>

#include "engine/base/Vector.h"

class GUIBezierPathTool {
 public:
  GUIBezierPathTool() = delete;

  // One cubic span per pair of neighbouring anchors, each sampled at
  // `segments` evenly spaced parameters starting at its first anchor, and
  // the last anchor appended. An inner anchor B between A and C gets its
  // two control points from the line through the midpoints of AB and BC,
  // split in the ratio |AB| : |BC|, so the curve passes B smoothly; the end
  // anchors are their own control points. Fewer than two anchors are
  // returned as they are; `segments` below 1 counts as 1.
  static std::vector<engine::Vector2> bezierPathForPoints(const std::vector<engine::Vector2>& points, int segments);
};
