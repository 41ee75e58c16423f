/*
 * Solves plane geometry for circles, segments and triangles by projecting onto a unit direction
 * and using Pythagoras for the offset at right angles to it. The routines hold no state, so they
 * can be called in any order. Those with output parameters write them on every path, zeroing them
 * on a miss. The circle-in-triangle test is built from the point and segment tests.
 */
#include "core/CircleUtils.h"

#include <cmath>

using engine::Vector2;
using engine::Vector3;

bool CircleUtils::CircleTangents_2(Vector3 center, float r, Vector3 p, Vector3& tanPosA, Vector3& tanPosB) {
  const Vector3 v = p - center;
  const float m = v.Magnitude();
  if (m <= r) {
    tanPosA = Vector3();
    tanPosB = Vector3();
    return false;
  }
  // The chord joining the two tangent points crosses the centre-to-p line at distance k from the
  // centre, and h is half its length. With center (0,0), r 3 and p (5,0), k is 1.8 and h is 2.4,
  // giving (1.8, 2.4) and (1.8, -2.4).
  const Vector3 u = v / m;
  const float k = r * r / m;
  const float h = std::sqrt(m * m - r * r) * r / m;
  const Vector2 normal(-u.y, u.x);
  const Vector2 foot = center.XY() + u.XY() * k;
  tanPosA = Vector3(foot + normal * h, center.z);
  tanPosB = Vector3(foot - normal * h, center.z);
  return true;
}

Vector2 CircleUtils::rotatePoint(Vector2 point, Vector2 center, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const Vector2 d = point - center;
  return {center.x + d.x * c - d.y * s, center.y + d.x * s + d.y * c};
}

bool CircleUtils::IsPointInTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 p) {
  float dy = c.y - a.y;
  // A horizontal edge a–c would divide by zero below; a tiny height keeps
  // the test defined and changes the answer only at that edge.
  if (dy == 0.0f) dy = 1e-4f;
  const float dx = c.x - a.x;
  // Writes p as a + w1*(b - a) + w2*(c - a) and eliminates w2 to get w1; w2 then follows from the
  // y equation, which is why dy must not be zero.
  const float w1 = (dx * (a.y - p.y) + (p.x - a.x) * dy) / ((b.x - a.x) * dy - (b.y - a.y) * dx);
  // Negated so that a NaN, as 0/0 gives for a collapsed triangle, is rejected too.
  if (!(w1 >= 0.0f)) return false;
  const float w2 = (p.y - a.y - (b.y - a.y) * w1) / dy;
  return w2 >= 0.0f && w1 + w2 <= 1.0f;
}

bool CircleUtils::IntersectionPoint(Vector3 startPoint, Vector3 endPoint, Vector3 circleCenter, float circleRadius) {
  const Vector3 along = endPoint - startPoint;
  const float length = along.Magnitude();
  if (length == 0.0f) return Vector3::Distance(startPoint, circleCenter) <= circleRadius;
  const Vector3 n = along / length;
  const float t = Vector3::Dot(circleCenter - startPoint, n);
  if (t < 0.0f || t > length) return false;
  return Vector3::Distance(startPoint + n * t, circleCenter) <= circleRadius;
}

bool CircleUtils::IsCircleInTriangle(Vector3 center, float radius, Vector3 a, Vector3 b, Vector3 c) {
  return IsPointInTriangle(a, b, c, center) || IntersectionPoint(a, b, center, radius) ||
         IntersectionPoint(c, b, center, radius) || IntersectionPoint(a, c, center, radius);
}

bool CircleUtils::IntersectionPoint(Vector2 startPoint, Vector2 endPoint, Vector2 circleCenter, float circleRadius,
                                    Vector2& p1, Vector2& p2) {
  const float length = Vector2::Distance(startPoint, endPoint);
  const Vector2 n = (endPoint - startPoint).Normalized();
  const float t = Vector2::Dot(circleCenter - startPoint, n);
  const float q = Vector2::Distance(startPoint + n * t, circleCenter);
  if (q > circleRadius) {
    p1 = Vector2();
    p2 = Vector2();
    return false;
  }
  // Half the chord, real because q is at most the radius here. For a segment (0,0) to (10,0),
  // centre (2,3) and radius 5, t is 2 and h is 4; t1 = -2 falls back to startPoint, while t2 = 6
  // gives (6,0).
  const float h = std::sqrt(circleRadius * circleRadius - q * q);
  const float t1 = t - h;
  const float t2 = t + h;
  p1 = (t1 >= 0.0f && t1 <= length) ? startPoint + n * t1 : startPoint;
  p2 = (t2 >= 0.0f && t2 <= length) ? startPoint + n * t2 : endPoint;
  return p1.SqrMagnitude() >= 1e-10f || p2.SqrMagnitude() >= 1e-10f;
}

bool CircleUtils::CalculateIntersection(Vector2 c0, Vector2 c1, float r, Vector2& inter1, Vector2& inter2) {
  const float d = Vector2::Distance(c0, c1);
  // Tested before the miss check, so rounding that puts d just above 2r still counts as touching.
  if (std::fabs(d - 2.0f * r) < 1e-5f) {
    inter1 = inter2 = (c0 + c1) * 0.5f;
    return true;
  }
  if (d > 2.0f * r || d <= 0.0f) {
    inter1 = Vector2();
    inter2 = Vector2();
    return false;
  }
  // Equal radii put the crossing chord halfway between the centres. With centres (0,0) and (6,0)
  // and r 5, a is 3 and h is 4, so inter1 is (3,-4) and inter2 is (3,4).
  const float a = d / 2.0f;
  const float h = std::sqrt(r * r - a * a);
  const Vector2 mid = c0 + (c1 - c0) * (a / d);
  inter1 = {mid.x + (c1.y - c0.y) * h / d, mid.y - (c1.x - c0.x) * h / d};
  inter2 = {mid.x - (c1.y - c0.y) * h / d, mid.y + (c1.x - c0.x) * h / d};
  return true;
}
