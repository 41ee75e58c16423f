#include "services/ads/ServiceThread.h"

#include <cassert>
#include <exception>
#include <vector>

#include "engine/base/Log.h"

ServiceThread::ServiceThread(std::string name) : name_(std::move(name)), worker_([this] { Run(); }) {}

ServiceThread::~ServiceThread() { Stop(); }

bool ServiceThread::OnThread() const { return std::this_thread::get_id() == worker_.get_id(); }

bool ServiceThread::Post(std::function<void()> task) { return PostAfter(std::chrono::milliseconds(0), std::move(task)); }

bool ServiceThread::PostAfter(std::chrono::milliseconds delay, std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    tasks_.emplace(std::make_pair(Clock::now() + delay, nextSequence_++), std::move(task));
  }
  wake_.notify_all();
  return true;
}

void ServiceThread::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // The service is owned by the game's side and never by one of its own
  // tasks, so the worker is never asked to join itself.
  assert(!OnThread() && "ServiceThread stopped from its own task: keep the service's owner off its thread");
  if (worker_.joinable()) worker_.join();
  // Dropped outside the lock: a task's destructor may post or release a waiter.
  decltype(tasks_) dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(tasks_);
  }
}

void ServiceThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (stopping_) return;
    if (tasks_.empty()) {
      wake_.wait(lock);
      continue;
    }
    const auto due = tasks_.begin()->first.first;
    if (Clock::now() < due) {
      wake_.wait_until(lock, due);
      continue;
    }
    std::function<void()> task = std::move(tasks_.begin()->second);
    tasks_.erase(tasks_.begin());
    lock.unlock();
    try {
      task();
    } catch (const std::exception& e) {
      engine::LogError(name_ + ": a task failed: " + e.what());
    } catch (...) {
      engine::LogError(name_ + ": a task failed");
    }
    task = nullptr;
    lock.lock();
  }
}
