#pragma once
// Which part of an image quad a fill shows, in unit coordinates of the quad
// (u to the right, v downwards, both 0..1 before any flip). Straight fills
// are a sub-rectangle, so the picture can be cropped; a radial fill is a
// fan of triangles around the centre.

#include <vector>

#include "engine/node/DrawList.h"

namespace engine {

struct UnitPoint {
  float u = 0.0f;
  float v = 0.0f;
  bool operator==(const UnitPoint&) const = default;
};

struct FillShape {
  bool empty = false;
  bool rectangular = true;  // then [u0, u1] × [v0, v1]
  float u0 = 0.0f;
  float v0 = 0.0f;
  float u1 = 1.0f;
  float v1 = 1.0f;
  std::vector<UnitPoint> triangles;  // three points per triangle when not rectangular
};

FillShape ComputeFill(FillMethod method, float amount, bool clockwise, bool fromEnd);

}  // namespace engine
