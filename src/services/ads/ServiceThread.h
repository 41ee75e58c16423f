#pragma once
// The video service's own "UI thread": one worker that runs posted tasks in
// order, and delayed tasks when they fall due. Every call into the service
// and every listener callback of the service runs here, as on the phone.
//
// Stop() (and the destructor) wakes the worker at once, even in the middle
// of a delay, and joins it; tasks still waiting are dropped unrun, after
// the join, so a task's captured guard can release whoever waits on it.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

class ServiceThread {
 public:
  using Clock = std::chrono::steady_clock;

  explicit ServiceThread(std::string name);
  ~ServiceThread();
  ServiceThread(const ServiceThread&) = delete;
  ServiceThread& operator=(const ServiceThread&) = delete;

  // Queues `task`; false (and the task is dropped) once stopping began.
  bool Post(std::function<void()> task);
  bool PostAfter(std::chrono::milliseconds delay, std::function<void()> task);
  // Whether the caller is running one of this service's tasks.
  bool OnThread() const;
  void Stop();

 private:
  void Run();

  std::string name_;
  std::mutex mutex_;
  std::condition_variable wake_;
  // Ordered by due time, then by posting order.
  std::multimap<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> tasks_;
  std::uint64_t nextSequence_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};
