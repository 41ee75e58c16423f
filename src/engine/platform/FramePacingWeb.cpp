// The browser's frame boundary. The main loop stays the desktop's loop: at
// the end of each frame it is suspended (emscripten's Asyncify) until the
// browser's next animation frame, which also paces it to the display.
#include "engine/platform/FramePacing.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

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

// Gives control to the browser and takes it back as soon as the browser has
// run what was waiting (a message to the page itself, which, unlike a
// timer, is not held back to 4 ms).
EM_ASYNC_JS(void, carrom_yield_to_browser, (), {
  await new Promise(function (resume) {
    var channel = new MessageChannel();
    channel.port1.onmessage = function () { resume(); };
    channel.port2.postMessage(0);
  });
});

// What each frame's own work cost, from the browser handing control back to
// the frame's end (the game's update and drawing, the canvas copy), kept on
// the page for a measuring driver: Module.carromFrameWork.
EM_JS(void, carrom_frame_work, (double ms), {
  var work = Module.carromFrameWork || (Module.carromFrameWork = {frames : 0, totalMs : 0, longestMs : 0});
  work.frames += 1;
  work.totalMs += ms;
  work.longestMs = Math.max(work.longestMs, ms);
});

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// CARROM_FRAME_PACING=fast (a test driver's setting): frames follow each
// other as fast as the machine allows, as in a headless desktop run, each
// still one frame of game time, and the browser gets control between them.
bool FastFrames() {
  static const bool fast = [] {
    const char* pacing = std::getenv("CARROM_FRAME_PACING");
    return pacing != nullptr && std::string(pacing) == "fast";
  }();
  return fast;
}

}  // namespace

void EndWindowedFrame(float spentSeconds, float frameSeconds) {
  static Clock::time_point resumed = Clock::now();
  carrom_frame_work(std::chrono::duration<double, std::milli>(Clock::now() - resumed).count());
  StartStoreSyncIfDue();
  // Work that has no thread here (the coach's search) gets what is left of
  // the frame's slot, less a margin for the browser's own drawing, and at
  // most a few milliseconds, so a slow device still keeps its frames.
  constexpr double kMostPerFrame = 0.006, kBrowserMargin = 0.004;
  RunBackgroundSlices(std::clamp(static_cast<double>(frameSeconds - spentSeconds) - kBrowserMargin, 0.0, kMostPerFrame));
  if (FastFrames())
    carrom_yield_to_browser();
  else
    carrom_wait_for_animation_frame();
  resumed = Clock::now();
}

}  // namespace engine
