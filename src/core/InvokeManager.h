#pragma once
// Deferred calls: each entry runs one callback once, a number of seconds of
// game time later. The list is process-wide and outlives scenes; the
// component that steps it each frame is a ComponentSingleton, created by the
// first Add.
//
//   InvokeManager::Add(EventCallback<>(this, &GamePanel::ShowTip), 1.5f);
//   InvokeManager::Remove(EventCallback<>(this, &GamePanel::ShowTip));  // on destruction
//
// A callback is identified like an event listener (owner and handler), so
// cancelling works with a freshly built callback. An owner that dies must
// Remove its pending calls; nothing here can tell that it died.

#include <cstddef>
#include <vector>

#include "core/CallLate.h"
#include "core/ComponentSingleton.h"
#include "core/EventCallback.h"

class InvokeManager : public ComponentSingleton<InvokeManager> {
 public:
  // Schedules handle to run once after delayTime seconds, unless an equal
  // callback is already pending (then nothing changes, not even its start).
  static void Add(const EventCallback<>& handle, float delayTime);
  // Drops every pending entry equal to handle.
  static void Remove(const EventCallback<>& handle);
  // Restarts the delay of the first pending entry equal to handle.
  static void Reset(const EventCallback<>& handle);

  // Runs every entry whose delay has strictly passed on the game clock. The
  // component calls it once per frame; tests call it directly.
  static void Step();

  static bool IsPending(const EventCallback<>& handle);
  static std::size_t PendingCount();

 protected:
  void Update(float deltaTime) override;
};
