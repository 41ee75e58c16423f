/*
 * Derives one scale and two centring offsets; a non-positive output keeps the default scale 1 and
 * offsets 0.
 */
#include "engine/render/Viewport.h"

#include <algorithm>

namespace engine {

Viewport Viewport::Fit(int outputWidth, int outputHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return {};
  // The tighter axis decides: 1080 × 2400 gives scale 1, offsetX 0 and offsetY (2400 - 1920) * 0.5
  // = 240.
  float scale = std::min(outputWidth / kCanvasWidth, outputHeight / kCanvasHeight);
  return {scale, (outputWidth - kCanvasWidth * scale) * 0.5f, (outputHeight - kCanvasHeight * scale) * 0.5f};
}

}  // namespace engine
