#pragma once
// A caller's view of a started routine. It answers "still running?" and lets
// the runner that started it stop it. The status it reads is shared with
// the runner, so a handle stays safe to ask after the routine ended, was
// stopped, or the runner itself is gone.

#include <memory>

namespace engine {

class RoutineHandle {
 public:
  RoutineHandle() = default;

  // False once the routine finished, threw or was stopped; false for a default handle.
  bool IsRunning() const { return status_ && status_->running; }

  bool operator==(const RoutineHandle& other) const { return status_ == other.status_; }

 private:
  friend class RoutineRunner;
  struct Status {
    bool running = true;
  };
  explicit RoutineHandle(std::shared_ptr<Status> status) : status_(std::move(status)) {}

  std::shared_ptr<Status> status_;
};

}  // namespace engine
