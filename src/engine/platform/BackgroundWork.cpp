/*
 * Runs the step function on its own thread until it returns false or the destructor raises the
 * stop flag.
 */
#include "engine/platform/BackgroundWork.h"

#include <thread>

namespace engine {

struct BackgroundWork::Runner {
  std::thread thread;
};

BackgroundWork::BackgroundWork(Step step) : step_(std::move(step)), runner_(std::make_unique<Runner>()) {
  runner_->thread = std::thread([this] {
    while (!stop_.load() && step_()) {
    }
    done_.store(true);
  });
}

BackgroundWork::~BackgroundWork() {
  // Must precede the join, since the thread uses this object's members.
  stop_.store(true);
  if (runner_->thread.joinable()) runner_->thread.join();
}

void RunBackgroundSlices(double) {}

}  // namespace engine
