#include "engine/render/WindowRendererChoice.h"

namespace engine {

// On the desktop the renderer is chosen by what the graphics card turns out
// to be (SdlRenderer::ForWindow).
bool DrawWindowInSoftware(SDL_Window*) { return false; }

}  // namespace engine
