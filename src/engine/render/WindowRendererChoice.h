#pragma once

#include <SDL.h>

namespace engine {

// Whether a window should be drawn through SDL's software renderer from the
// start, whatever graphics the machine offers.
bool DrawWindowInSoftware(SDL_Window* window);

// Shows the given areas of a window drawn in software (its framebuffer).
void ShowWindowAreas(SDL_Window* window, const SDL_Rect* areas, int count);

}  // namespace engine
