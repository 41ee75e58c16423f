#pragma once
// An event that stays set until it is reset: one thread waits, another
// sets it. The bridge's blocking question to the service's thread uses it.

#include <condition_variable>
#include <mutex>

class ManualResetEvent {
 public:
  // Notifies under the lock: a waiter that wakes may destroy the event
  // right away, so nothing may touch it after the lock is released.
  void Set() {
    std::lock_guard lock(mutex_);
    set_ = true;
    changed_.notify_all();
  }
  void Reset() {
    std::lock_guard lock(mutex_);
    set_ = false;
  }
  void Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return set_; });
  }
  bool IsSet() {
    std::lock_guard lock(mutex_);
    return set_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool set_ = false;
};
