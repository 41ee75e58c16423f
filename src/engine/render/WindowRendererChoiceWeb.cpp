#include "engine/render/WindowRendererChoice.h"

namespace engine {

// In the browser, SDL's software renderer draws only the changed patches
// into a 2D canvas, while its WebGL renderer redoes the whole canvas on every
// changed frame; where the browser has no graphics card (SwiftShader, the
// processor doing the GPU's work) the table standing idle costs about a
// third of what it costs through WebGL (figures in docs/web.md). SDL's
// software framebuffer is only ever as large as the window's CSS size,
// though: on a screen with more device pixels than CSS pixels it would fill
// a corner of the canvas, so there WebGL draws, at the screen's resolution.
bool DrawWindowInSoftware(SDL_Window* window) {
  int width = 0, height = 0, drawableWidth = 0, drawableHeight = 0;
  SDL_GetWindowSize(window, &width, &height);
  SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
  return drawableWidth == width && drawableHeight == height;
}

}  // namespace engine
