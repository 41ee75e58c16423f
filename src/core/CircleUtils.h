#pragma once
// Stateless circle, segment and triangle routines for board geometry.
// Vectors are board-local with z = 0; z is copied through where a routine
// returns a 3D point.

#include "engine/base/Vector.h"

class CircleUtils {
 public:
  CircleUtils() = delete;

  // Tangent points on the circle (center, r) seen from p. tanPosA lies on the
  // counter-clockwise side of the line from the centre towards p. p on or
  // inside the circle: false, both outputs zero.
  static bool CircleTangents_2(engine::Vector3 center, float r, engine::Vector3 p, engine::Vector3& tanPosA,
                               engine::Vector3& tanPosB);

  // point turned counter-clockwise about center by angle radians.
  static engine::Vector2 rotatePoint(engine::Vector2 point, engine::Vector2 center, float angle);

  // Barycentric test in x and y; points on an edge count as inside.
  static bool IsPointInTriangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 p);

  // Whether the circle touches the segment at a point whose perpendicular
  // foot lies on the segment (the ends alone do not count). A zero-length
  // segment is treated as a point.
  static bool IntersectionPoint(engine::Vector3 startPoint, engine::Vector3 endPoint, engine::Vector3 circleCenter,
                                float circleRadius);

  // Whether the circle's centre is inside the triangle or the circle touches
  // one of its edges (a→b, c→b, a→c, in that order).
  static bool IsCircleInTriangle(engine::Vector3 center, float radius, engine::Vector3 a, engine::Vector3 b,
                                 engine::Vector3 c);

  // The part of the segment inside the circle: p1 and p2 are the crossing
  // points, each replaced by the segment's own end when it falls outside the
  // segment. A line that misses the circle: false, both outputs zero.
  static bool IntersectionPoint(engine::Vector2 startPoint, engine::Vector2 endPoint, engine::Vector2 circleCenter,
                                float circleRadius, engine::Vector2& p1, engine::Vector2& p2);

  // Crossing points of two circles of the same radius r. Touching circles
  // give the midpoint twice; circles too far apart or coincident give false
  // and zero outputs.
  static bool CalculateIntersection(engine::Vector2 c0, engine::Vector2 c1, float r, engine::Vector2& inter1,
                                    engine::Vector2& inter2);
};
