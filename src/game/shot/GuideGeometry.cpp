#include "game/shot/GuideGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

using engine::Vector2;

namespace guide_geometry {

namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();

// Distance along the unit `dir` at which a disc moving from `from` first
// comes within kContactDistance of `piece`. A striker already overlapping a
// piece touches it at once if it moves into it, and never if it moves away.
float ContactAlong(Vector2 from, Vector2 dir, Vector2 piece) {
  const Vector2 m = from - piece;
  const float b = Vector2::Dot(m, dir);
  const float c = Vector2::Dot(m, m) - kContactDistance * kContactDistance;
  if (c <= 0.0f) return b < 0.0f ? 0.0f : kNever;
  if (b >= 0.0f) return kNever;  // outside and moving away
  const float disc = b * b - c;
  if (disc < 0.0f) return kNever;  // passes beside it
  return -b - std::sqrt(disc);
}

// Distance along the unit `dir` to the frame, clamped at 0 for a start
// already on or past a limit.
float FrameAlong(Vector2 from, Vector2 dir) {
  float t = kNever;
  if (dir.x > 0.0f) t = std::min(t, (kStrikerLimitX - from.x) / dir.x);
  if (dir.x < 0.0f) t = std::min(t, (-kStrikerLimitX - from.x) / dir.x);
  if (dir.y > 0.0f) t = std::min(t, (kStrikerLimitTop - from.y) / dir.y);
  if (dir.y < 0.0f) t = std::min(t, (kStrikerLimitBottom - from.y) / dir.y);
  return std::max(t, 0.0f);
}

}  // namespace

GuideReach Trace(Vector2 from, Vector2 dir, float length, std::span<const Vector2> pieces) {
  GuideReach reach;
  reach.strikerAt = from;
  const float magnitude = dir.Magnitude();
  if (!(magnitude > 0.0f) || !(length > 0.0f)) return reach;
  const Vector2 unit = dir / magnitude;

  reach.distance = length;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const float t = ContactAlong(from, unit, pieces[i]);
    if (t < reach.distance) {
      reach.distance = t;
      reach.end = GuideEnd::Piece;
      reach.piece = static_cast<int>(i);
    }
  }
  const float frame = FrameAlong(from, unit);
  if (frame < reach.distance) {
    reach.distance = frame;
    reach.end = GuideEnd::Frame;
    reach.piece = -1;
  }
  reach.strikerAt = from + unit * reach.distance;
  return reach;
}

}  // namespace guide_geometry
