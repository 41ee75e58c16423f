#pragma once
// Work that must not hold up a frame (the coach's search), given as a step
// function that does one small piece and says whether more remains. On the
// desktop a thread of its own calls it until it is done; in the browser the
// page has one thread, so the frame loop calls it between frames, a few
// milliseconds' worth per frame (RunBackgroundSlices), and no frame waits
// for it either way. The step must be safe to run off the main thread on
// the desktop: it shares with its owner only what the owner guards.
//
// Destroying the work stops it: a step in progress finishes (the desktop
// joins its thread), no further step is called.

#include <atomic>
#include <functional>
#include <memory>

namespace engine {

class BackgroundWork {
 public:
  using Step = std::function<bool()>;  // one piece of the work; false once the work is done

  explicit BackgroundWork(Step step);
  ~BackgroundWork();
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;

  // Whether the last step has returned false (or the work was stopped).
  bool Done() const { return done_.load(); }

  struct Runner;  // the platform's: a thread, or the frame loop's slices

 private:
  friend void RunBackgroundSlices(double seconds);

  Step step_;
  std::atomic<bool> done_{false};
  std::atomic<bool> stop_{false};
  std::unique_ptr<Runner> runner_;
};

// Runs the browser's pending work for about `seconds` of wall time, a step
// at a time (the frame loop calls it once per frame; nothing to do on the
// desktop, where each work has its thread).
void RunBackgroundSlices(double seconds);

}  // namespace engine
