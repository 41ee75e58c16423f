/*
 * Sleeps off the rest of a frame's slot in whole milliseconds; overruns skip it.
 */
#include "engine/platform/FramePacing.h"

#include <SDL.h>

namespace engine {

void EndWindowedFrame(float spentSeconds, float frameSeconds) {
  if (spentSeconds < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spentSeconds) * 1000.0f));
}

}  // namespace engine
