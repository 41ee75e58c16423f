/*
 * Turns a fill method and an amount into the part of a unit quad to show. Straight fills narrow
 * one side of the rectangle, while radial and disc fills build triangles that all start at the
 * centre. Nothing is kept between calls, and an amount of zero gives an empty shape for every
 * method but None.
 */
#include "engine/render/FillShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// The point where a ray from the centre, `degrees` clockwise from straight
// up, leaves the unit square.
UnitPoint Edge(float degrees) {
  float radians = degrees * kPi / 180.0f;
  float dx = std::sin(radians);
  float dy = -std::cos(radians);
  // Scales the direction until its longer component reaches half the square. At 45 degrees both
  // are about 0.707 long, so reach is about 0.707 and the point is the top right corner (1, 0).
  float reach = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + dx * reach, 0.5f + dy * reach};
}

}  // namespace

FillShape ComputeFill(FillMethod method, float amount, bool clockwise, bool fromEnd) {
  FillShape shape;
  if (method == FillMethod::None) return shape;
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0.0f) {
    shape.empty = true;
    return shape;
  }
  switch (method) {
    case FillMethod::Horizontal:
      if (fromEnd) {
        shape.u0 = 1.0f - amount;
      } else {
        shape.u1 = amount;
      }
      return shape;
    case FillMethod::Vertical:
      // Bars grow from the bottom unless told to hang from the top.
      if (fromEnd) {
        shape.v1 = amount;
      } else {
        shape.v0 = 1.0f - amount;
      }
      return shape;
    case FillMethod::Radial360: {
      // A full turn is the plain rectangle, so no triangles are needed.
      if (amount >= 1.0f) return shape;
      shape.rectangular = false;
      float sweep = amount * 360.0f;
      std::vector<float> angles{0.0f};
      for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Corners inside the sweep become fan points, as a straight edge past one would cut it
        // off. An amount of 0.5 sweeps 180 degrees with angles 0, 45, 135 and 180, giving three
        // triangles.
        if (corner < sweep) angles.push_back(corner);
      }
      angles.push_back(sweep);
      for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        UnitPoint a = Edge(angles[i]);
        UnitPoint b = Edge(angles[i + 1]);
        // Mirroring left to right reverses the sweep but keeps its start at the top.
        if (!clockwise) {
          a.u = 1.0f - a.u;
          b.u = 1.0f - b.u;
        }
        shape.triangles.insert(shape.triangles.end(), {UnitPoint{0.5f, 0.5f}, a, b});
      }
      return shape;
    }
    case FillMethod::Disc: {
      // Fine enough that the edge reads as round at a portrait's size.
      constexpr int kSegments = 48;
      // Any amount above zero gives the whole disc.
      shape.rectangular = false;
      for (int i = 0; i < kSegments; ++i) {
        const float a0 = 2.0f * kPi * static_cast<float>(i) / kSegments;
        const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / kSegments;
        shape.triangles.insert(shape.triangles.end(),
                               {UnitPoint{0.5f, 0.5f}, UnitPoint{0.5f + 0.5f * std::sin(a0), 0.5f - 0.5f * std::cos(a0)},
                                UnitPoint{0.5f + 0.5f * std::sin(a1), 0.5f - 0.5f * std::cos(a1)}});
      }
      return shape;
    }
    case FillMethod::None:
      break;
  }
  return shape;
}

}  // namespace engine
