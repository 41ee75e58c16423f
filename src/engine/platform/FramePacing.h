#pragma once
// The end of a windowed frame: hands the time left in the frame's slot back
// to the system, so the next frame starts on time and the rest of the
// machine gets the processor meanwhile. On the desktop that is a sleep; in
// the browser the page must give control back to it after every frame
// (else nothing is drawn and no input arrives), so there it waits for the
// browser's next animation frame, and also starts the sync of the player's
// files into the browser's storage (StoreSync.h) when one is due.

namespace engine {

// `spentSeconds`: how long this frame's work took; `frameSeconds`: the
// frame's slot.
void EndWindowedFrame(float spentSeconds, float frameSeconds);

}  // namespace engine
