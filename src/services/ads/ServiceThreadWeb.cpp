// The browser build has one thread: the service's "UI thread" is the main
// thread, and its tasks run there in the same order (due time, then posting
// order). A task that is due when posted runs before Post returns, so a
// caller waiting for its answer (IsRewardLoaded) finds it already there;
// a later one runs from a browser timer between frames. A task posted from
// inside a task waits until that one has returned, as on a real thread.
#include "services/ads/ServiceThread.h"

#include <emscripten/eventloop.h>

#include <exception>
#include <set>

#include "engine/base/Log.h"

namespace {

// The service whose task is running now (tasks never nest across services).
const ServiceThread* runningService = nullptr;
// Services alive now: a browser timer may fire after its service is gone.
std::set<ServiceThread*>& LiveServices() {
  static std::set<ServiceThread*> live;
  return live;
}

}  // namespace

ServiceThread::ServiceThread(std::string name) : name_(std::move(name)) { LiveServices().insert(this); }

ServiceThread::~ServiceThread() {
  Stop();
  LiveServices().erase(this);
}

bool ServiceThread::OnThread() const { return runningService == this; }

bool ServiceThread::Post(std::function<void()> task) { return PostAfter(std::chrono::milliseconds(0), std::move(task)); }

bool ServiceThread::PostAfter(std::chrono::milliseconds delay, std::function<void()> task) {
  if (stopping_) return false;
  tasks_.emplace(std::make_pair(Clock::now() + delay, nextSequence_++), std::move(task));
  if (runningService == nullptr) Run();
  if (!stopping_ && delay.count() > 0) {
    // Run() finds what is due when the timer fires.
    emscripten_set_timeout(
        [](void* self) {
          auto* service = static_cast<ServiceThread*>(self);
          if (LiveServices().count(service) != 0) service->Run();
        },
        static_cast<double>(delay.count()), this);
  }
  return true;
}

void ServiceThread::Stop() {
  stopping_ = true;
  // Dropped outside the loop: a task's destructor may post or release a waiter.
  decltype(tasks_) dropped;
  dropped.swap(tasks_);
}

// Runs every task that is due, in order.
void ServiceThread::Run() {
  if (runningService != nullptr) return;
  while (!stopping_ && !tasks_.empty() && tasks_.begin()->first.first <= Clock::now()) {
    std::function<void()> task = std::move(tasks_.begin()->second);
    tasks_.erase(tasks_.begin());
    runningService = this;
    try {
      task();
    } catch (const std::exception& e) {
      engine::LogError(name_ + ": a task failed: " + e.what());
    } catch (...) {
      engine::LogError(name_ + ": a task failed");
    }
    runningService = nullptr;
    task = nullptr;
  }
}
