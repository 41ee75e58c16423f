/*
 * Finds room for a striker by cutting the interval each nearby piece blocks out of a Swing and
 * looking at the lines that remain. Revise moves a wanted position to the closest end of such a
 * line, while PiecesToClear gives up pieces until a line remains. Both work only on the positions
 * passed in.
 */
#include "game/shot/BaselineGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

using engine::Vector2;
using engine::Vector3;

float BaselineGeometry::DistanceToSegment(Vector2 p, float y, float segLeft, float segRight) {
  // The ends may come in either order; std::clamp needs its lower bound first.
  const float nearestX = std::clamp(p.x, std::min(segLeft, segRight), std::max(segLeft, segRight));
  return Vector2::Distance(p, Vector2{nearestX, y});
}

Line BaselineGeometry::BlockedInterval(Vector2 p, float y, float segLeft, float segRight) {
  const float dy = p.y - y;
  // A piece 0.39 off the line blocks 0.52 to each side. The max keeps the root real for a piece
  // farther off than kClearance, whose width becomes 0.
  const float w = std::sqrt(std::max(0.0f, kClearance * kClearance - dy * dy));
  const float low = std::min(segLeft, segRight);
  const float high = std::max(segLeft, segRight);
  return Line(std::clamp(p.x - w, low, high), std::clamp(p.x + w, low, high));
}

Vector3 BaselineGeometry::Revise(const std::vector<Vector3>& pieces, Vector3 left, Vector3 right, Vector3 cuePos) {
  const float y = left.y;
  const float segLeft = left.x - kExtension;
  const float segRight = right.x + kExtension;
  Swing free;
  bool anyNear = false;
  bool overlap = false;
  for (const Vector3& piece : pieces) {
    if (Vector2::Distance(piece.XY(), cuePos.XY()) < kClearance) overlap = true;
    if (DistanceToSegment(piece.XY(), y, segLeft, segRight) < kClearance) {
      anyNear = true;
      free.Sub(BlockedInterval(piece.XY(), y, segLeft, segRight));
    }
  }
  if (!overlap || !anyNear) return cuePos;

  float best = std::numeric_limits<float>::max();
  float result = 0.0f;
  // Only line ends are candidates, since an overlapped position lies in a cut-out stretch. With
  // one piece at x = 0 on the line and 0.1 wanted, the ends -0.65 and 0.65 are 0.75 and 0.55 away,
  // so 0.65 wins.
  for (const Line& line : free.lines) {
    const float g = std::fabs(line.x1 - cuePos.x);
    const float h = std::fabs(line.x2 - cuePos.x);
    if (h < std::min(g, best)) {
      result = line.x2;
      best = h;
    } else if (g < best) {
      result = line.x1;
      best = g;
    }
  }
  return {result, cuePos.y, 0.0f};
}

std::vector<std::size_t> BaselineGeometry::PiecesToClear(const std::vector<Vector3>& pieces,
                                                         std::vector<std::size_t> reset, Vector3 segLeft,
                                                         Vector3 segRight) {
  const float y = segLeft.y;
  // Each round either finds a free point or adds one more piece, so it ends
  // after at most one round per piece.
  for (;;) {
    Swing free;
    std::vector<std::size_t> blockers;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (std::find(reset.begin(), reset.end(), i) != reset.end()) continue;
      const Vector2 p = pieces[i].XY();
      if (DistanceToSegment(p, y, segLeft.x, segRight.x) <= kClearance) {
        blockers.push_back(i);
        free.Sub(BlockedInterval(p, y, segLeft.x, segRight.x));
      }
    }
    // Without blockers there is nothing left to remove, so the search stops even if no line is
    // free.
    if (!free.lines.empty() || blockers.empty()) return reset;
    std::size_t nearest = blockers.front();
    for (std::size_t i : blockers)
      if (std::fabs(pieces[i].x) < std::fabs(pieces[nearest].x)) nearest = i;
    // Just one piece per round, because its removal may already open a gap and spare the others.
    reset.push_back(nearest);
  }
}
