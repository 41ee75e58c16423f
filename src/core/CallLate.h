#pragma once
// One pending deferred call: run handle once, delayTime seconds of game time
// after callTime.

#include "core/EventCallback.h"

struct CallLate {
  // Game-clock seconds when the call was scheduled or last restarted. Kept
  // as double like the clock itself, so a long session loses no precision.
  double callTime = 0.0;
  float delayTime = 0.0f;
  EventCallback<> handle;  // may be empty

  CallLate() = default;
  CallLate(EventCallback<> callback, float delay, double now)
      : callTime(now), delayTime(delay), handle(std::move(callback)) {}
};
