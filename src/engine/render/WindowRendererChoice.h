#pragma once

#include <SDL.h>

namespace engine {

// Whether a window should be drawn through SDL's software renderer from the
// start, whatever graphics the machine offers.
bool DrawWindowInSoftware(SDL_Window* window);

}  // namespace engine
