#pragma once
// Affine maps between a node's local frame and the tree's frame, and the
// fixed design canvas the tree is laid out on.
//
// The tree's frame has its origin at the centre of the 1080 × 1920 canvas
// with y up (like a UI canvas); draw lists and pointer input use canvas
// coordinates with the origin at the top-left corner and y down.

#include <cmath>

#include "engine/base/Vector.h"
#include "engine/node/DrawList.h"

namespace engine {

constexpr Vector2 CanvasFromWorld(Vector2 world) { return {world.x + kCanvasWidth * 0.5f, kCanvasHeight * 0.5f - world.y}; }
constexpr Vector2 WorldFromCanvas(Vector2 canvas) {
  return {canvas.x - kCanvasWidth * 0.5f, kCanvasHeight * 0.5f - canvas.y};
}

// p' = (a·x + c·y + tx, b·x + d·y + ty): columns (a, b) and (c, d) are the
// images of the local x and y axes.
struct Affine2 {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  static Affine2 Compose(Vector2 translation, float rotationDegrees, Vector2 scale) {
    float radians = rotationDegrees * 0.017453292f;
    float cosine = std::cos(radians), sine = std::sin(radians);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, translation.x, translation.y};
  }

  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  float Determinant() const { return a * d - b * c; }
  // The identity when the map is degenerate (a zero scale), so callers
  // never divide by zero; a degenerate node contains no point anyway.
  Affine2 Inverse() const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f) return {};
    float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0.0f, 0.0f};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }

  // Lengths of the mapped axes and the angle of the mapped x axis
  // (degrees, counter-clockwise): enough to draw an unskewed quad.
  Vector2 Scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
  float RotationDegrees() const { return std::atan2(b, a) * 57.29578f; }
};

}  // namespace engine
