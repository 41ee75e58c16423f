#include "core/InvokeManager.h"

#include <algorithm>
#include <iterator>

#include "engine/base/ProcessReset.h"
#include "engine/time/GameClock.h"

namespace {

std::vector<CallLate>& CallList() {
  static std::vector<CallLate> callList;
  static const bool registered = [] {
    engine::RegisterProcessReset("core.calllist", [] { callList.clear(); });
    return true;
  }();
  (void)registered;
  return callList;
}

}  // namespace

void InvokeManager::Add(const EventCallback<>& handle, float delayTime) {
  // The stepping component must exist for the call ever to run.
  Instance();
  auto& list = CallList();
  for (const auto& entry : list)
    if (entry.handle == handle) return;
  list.emplace_back(handle, delayTime, engine::GameTime().Time());
}

void InvokeManager::Remove(const EventCallback<>& handle) {
  auto& list = CallList();
  list.erase(std::remove_if(list.begin(), list.end(), [&](const CallLate& entry) { return entry.handle == handle; }),
             list.end());
}

void InvokeManager::Reset(const EventCallback<>& handle) {
  for (auto& entry : CallList()) {
    if (entry.handle == handle) {
      entry.callTime = engine::GameTime().Time();
      return;
    }
  }
}

void InvokeManager::Step() {
  auto& list = CallList();
  if (list.empty()) return;
  // By index, re-reading the size: a callback may add or remove entries.
  // Entries it adds are examined in this same walk and, with no time
  // elapsed, fire only when their delay is negative.
  for (std::size_t i = 0; i < list.size();) {
    const double now = engine::GameTime().Time();
    if (static_cast<double>(list[i].delayTime) < now - list[i].callTime) {
      // Removed before it runs, so the callback may schedule itself again.
      EventCallback<> handle = std::move(list[i].handle);
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      handle();
    } else {
      ++i;
    }
  }
}

bool InvokeManager::IsPending(const EventCallback<>& handle) {
  const auto& list = CallList();
  return std::any_of(list.begin(), list.end(), [&](const CallLate& entry) { return entry.handle == handle; });
}

std::size_t InvokeManager::PendingCount() { return CallList().size(); }

void InvokeManager::Update(float deltaTime) {
  (void)deltaTime;
  Step();
}
