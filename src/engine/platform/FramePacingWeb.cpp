// The browser's frame boundary. The main loop stays the desktop's loop: at
// the end of each frame it is suspended (emscripten's Asyncify) until the
// browser's next animation frame, which also paces it to the display.
#include "engine/platform/FramePacing.h"

#include <emscripten.h>

#include <algorithm>

#include "engine/platform/BackgroundWork.h"
#include "engine/prefs/StoreSync.h"

// Resolves on the browser's next animation frame (a hidden page gets none:
// a timer stands in, so the game's clocks and saves go on).
EM_ASYNC_JS(void, carrom_wait_for_animation_frame, (), {
  await new Promise(function (resume) {
    var done = false;
    var go = function () { if (!done) { done = true; resume(); } };
    requestAnimationFrame(go);
    if (document.hidden) setTimeout(go, 100);
  });
});

namespace engine {

void EndWindowedFrame(float spentSeconds, float frameSeconds) {
  StartStoreSyncIfDue();
  // Work that has no thread here (the coach's search) gets what is left of
  // the frame's slot, less a margin for the browser's own drawing, and at
  // most a few milliseconds, so a slow device still keeps its frames.
  constexpr double kMostPerFrame = 0.006, kBrowserMargin = 0.004;
  RunBackgroundSlices(std::clamp(static_cast<double>(frameSeconds - spentSeconds) - kBrowserMargin, 0.0, kMostPerFrame));
  carrom_wait_for_animation_frame();
}

}  // namespace engine
