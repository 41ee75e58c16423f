#include "engine/render/WindowRendererChoice.h"

namespace engine {

// On the desktop the renderer is chosen by what the graphics card turns out
// to be (SdlRenderer::ForWindow).
bool DrawWindowInSoftware(SDL_Window*) { return false; }

void ShowWindowAreas(SDL_Window* window, const SDL_Rect* areas, int count) {
  SDL_UpdateWindowSurfaceRects(window, areas, count);
}

}  // namespace engine
