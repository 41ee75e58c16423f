#pragma once
// The 1080 × 1920 design canvas fitted into an output of any size: scaled
// uniformly to fit and centred, with bars on the sides that do not match.

#include "engine/base/Vector.h"
#include "engine/node/DrawList.h"

namespace engine {

struct Viewport {
  float scale = 1.0f;     // output pixels per canvas unit
  float offsetX = 0.0f;   // output pixel of the canvas's left edge
  float offsetY = 0.0f;   // output pixel of the canvas's top edge

  static Viewport Fit(int outputWidth, int outputHeight);

  Vector2 ToOutput(Vector2 canvas) const { return {offsetX + canvas.x * scale, offsetY + canvas.y * scale}; }
  Vector2 ToCanvas(Vector2 output) const { return {(output.x - offsetX) / scale, (output.y - offsetY) / scale}; }
  Rect ToOutput(const Rect& canvas) const {
    return {offsetX + canvas.x * scale, offsetY + canvas.y * scale, canvas.w * scale, canvas.h * scale};
  }
  // The canvas itself in output pixels.
  Rect CanvasRect() const { return {offsetX, offsetY, kCanvasWidth * scale, kCanvasHeight * scale}; }
};

}  // namespace engine
