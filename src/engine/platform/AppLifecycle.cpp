/*
 * Keeps one process-wide flag for whether the app is in front, and the callbacks to tell when it
 * changes. A report is compared with the flag first, so only a real change reaches the listeners.
 */
#include "engine/platform/AppLifecycle.h"

#include <utility>
#include <vector>

#include "engine/base/ProcessReset.h"

namespace engine {
namespace {

struct LifecycleState {
  bool foreground = true;
  int nextId = 1;
  std::vector<std::pair<int, AppLifecycleListener>> listeners;
};

LifecycleState& State() {
  static LifecycleState state;
  static const bool registered = [] {
    RegisterProcessReset("engine.lifecycle", [] { State() = LifecycleState{}; });
    return true;
  }();
  (void)registered;
  return state;
}

}  // namespace

int AddAppLifecycleListener(AppLifecycleListener listener) {
  LifecycleState& state = State();
  state.listeners.emplace_back(state.nextId, std::move(listener));
  // Ids count up from 1 and are not reused when a listener leaves; only a process reset starts
  // them at 1 again.
  return state.nextId++;
}

void RemoveAppLifecycleListener(int id) {
  std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
}

void ReportAppForeground(bool foreground) {
  LifecycleState& state = State();
  if (state.foreground == foreground) return;
  // Stored before the calls, so a listener that asks AppInForeground gets the new value.
  state.foreground = foreground;
  // A copy: a listener may subscribe or unsubscribe while it is told.
  const auto listeners = state.listeners;
  for (const auto& [id, listener] : listeners)
    if (listener) listener(foreground);
}

bool AppInForeground() { return State().foreground; }

}  // namespace engine
