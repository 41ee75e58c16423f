// The browser gives the page one thread: pending work runs on it between
// frames, in turn, until the frame's share of time is spent.
#include "engine/platform/BackgroundWork.h"

#include <chrono>
#include <vector>

namespace engine {
namespace {

std::vector<BackgroundWork*>& Pending() {
  static std::vector<BackgroundWork*> pending;
  return pending;
}

}  // namespace

struct BackgroundWork::Runner {
  // Called by RunBackgroundSlices: one step; false once the work is done.
  std::function<bool()> stepOnce;
};

BackgroundWork::BackgroundWork(Step step) : step_(std::move(step)), runner_(std::make_unique<Runner>()) {
  runner_->stepOnce = [this] {
    if (stop_.load() || !step_()) {
      done_.store(true);
      return false;
    }
    return true;
  };
  Pending().push_back(this);
}

BackgroundWork::~BackgroundWork() {
  stop_.store(true);
  std::erase(Pending(), this);
}

void RunBackgroundSlices(double seconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(seconds));
  // At least one step of each work per frame, so every one advances.
  std::vector<BackgroundWork*> round = Pending();
  for (BackgroundWork* work : round)
    if (!work->Done()) work->runner_->stepOnce();
  while (Clock::now() < end) {
    round.clear();
    for (BackgroundWork* work : Pending())
      if (!work->Done()) round.push_back(work);
    if (round.empty()) break;
    for (BackgroundWork* work : round)
      if (!work->Done()) work->runner_->stepOnce();
  }
  std::erase_if(Pending(), [](BackgroundWork* work) { return work->Done(); });
}

}  // namespace engine
