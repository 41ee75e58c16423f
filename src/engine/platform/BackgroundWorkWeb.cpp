// The browser gives the page one thread: pending work runs on it between
// frames, in turn, until the frame's share of time is spent.
#include "engine/platform/BackgroundWork.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <vector>

// Each finished work leaves its figures on the page (Module.carromBackgroundWork:
// wall time from start to end, how many frames it ran in, the longest of its
// per-frame slices), so a measuring driver can tell what the search cost.
EM_JS(void, carrom_background_work_done, (double wallMs, int frames, double longestSliceMs, double longestStepMs), {
  (Module.carromBackgroundWork = Module.carromBackgroundWork || []).push(
      {wallMs : wallMs, frames : frames, longestSliceMs : longestSliceMs, longestStepMs : longestStepMs});
});

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::vector<BackgroundWork*>& Pending() {
  static std::vector<BackgroundWork*> pending;
  return pending;
}

}  // namespace

struct BackgroundWork::Runner {
  // Called by RunBackgroundSlices: one step; false once the work is done.
  std::function<bool()> stepOnce;
  Clock::time_point started = Clock::now();
  int frames = 0;
  Clock::duration longestSlice{};
  Clock::duration longestStep{};  // what the next step may cost, judged by the longest so far
};

BackgroundWork::BackgroundWork(Step step) : step_(std::move(step)), runner_(std::make_unique<Runner>()) {
  runner_->stepOnce = [this] {
    const Clock::time_point start = Clock::now();
    const bool more = !stop_.load() && step_();
    runner_->longestStep = std::max(runner_->longestStep, Clock::now() - start);
    if (!more) done_.store(true);
    return more;
  };
  Pending().push_back(this);
}

BackgroundWork::~BackgroundWork() {
  stop_.store(true);
  std::erase(Pending(), this);
}

void RunBackgroundSlices(double seconds) {
  const Clock::time_point start = Clock::now();
  const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(seconds));
  // At least one step of each work per frame, so every one advances.
  std::vector<BackgroundWork*> round = Pending();
  for (BackgroundWork* work : round)
    if (!work->Done()) work->runner_->stepOnce();
  // A step is only begun when it should end before the slice does: the
  // clock is read between steps, so one begun late would hold the frame.
  const auto fits = [&end](const BackgroundWork* work) { return Clock::now() + work->runner_->longestStep < end; };
  bool stepped = true;
  while (stepped) {
    stepped = false;
    round.clear();
    for (BackgroundWork* work : Pending())
      if (!work->Done()) round.push_back(work);
    for (BackgroundWork* work : round)
      if (!work->Done() && fits(work)) {
        work->runner_->stepOnce();
        stepped = true;
      }
  }
  const Clock::duration slice = Clock::now() - start;
  for (BackgroundWork* work : Pending()) {
    ++work->runner_->frames;
    work->runner_->longestSlice = std::max(work->runner_->longestSlice, slice);
    if (work->Done() && !work->stop_.load())
      carrom_background_work_done(Milliseconds(Clock::now() - work->runner_->started), work->runner_->frames,
                                  Milliseconds(work->runner_->longestSlice), Milliseconds(work->runner_->longestStep));
  }
  std::erase_if(Pending(), [](BackgroundWork* work) { return work->Done(); });
}

}  // namespace engine
