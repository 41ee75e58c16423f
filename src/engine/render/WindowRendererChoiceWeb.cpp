#include "engine/render/WindowRendererChoice.h"

#include <emscripten.h>

// SDL's own update of a software window copies the whole framebuffer into
// the canvas whatever changed; this copies only the changed rectangles. The
// framebuffer's pixels are R, G, B and an unused byte: the canvas gets them
// opaque.
EM_JS(void, carrom_show_canvas_areas, (const void* pixels, int width, int height, int pitch, const int* areas, int count), {
  var canvas = Module['canvas'];
  var shown = Module['carromShownCanvas'];
  if (!shown || shown.canvas !== canvas || shown.width !== width || shown.height !== height) {
    var context = canvas.getContext('2d');
    var image = context.createImageData(width, height);
    shown = Module['carromShownCanvas'] = { canvas: canvas, context: context, width: width, height: height, image: image,
                                             words: new Uint32Array(image.data.buffer) };
  }
  var words = shown.words;
  for (var i = 0; i < count; ++i) {
    var x = HEAP32[(areas >> 2) + 4 * i], y = HEAP32[(areas >> 2) + 4 * i + 1];
    var w = HEAP32[(areas >> 2) + 4 * i + 2], h = HEAP32[(areas >> 2) + 4 * i + 3];
    for (var row = y; row < y + h; ++row) {
      var from = (pixels + row * pitch) / 4 + x, to = row * width + x;
      words.set(HEAPU32.subarray(from, from + w), to);
      for (var k = to, end = to + w; k < end; ++k) words[k] |= 0xff000000;
    }
    shown.context.putImageData(shown.image, 0, 0, x, y, w, h);
  }
});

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

void ShowWindowAreas(SDL_Window* window, const SDL_Rect* areas, int count) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr || surface->format->BytesPerPixel != 4 || surface->pitch % 4 != 0) {
    SDL_UpdateWindowSurfaceRects(window, areas, count);
    return;
  }
  static_assert(sizeof(SDL_Rect) == 4 * sizeof(int));
  carrom_show_canvas_areas(surface->pixels, surface->w, surface->h, surface->pitch,
                           reinterpret_cast<const int*>(areas), count);
}

}  // namespace engine
