/*
 * Passes the address to SDL unchecked; a nonzero answer is logged with SDL's reason and becomes
 * false.
 */
#include "engine/platform/SystemOpen.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {

bool OpenWithSystem(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    LogWarning("platform: could not open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
