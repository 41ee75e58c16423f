/*
 * Stores an event's handlers and calls them in the order they subscribed.
 */
#include "services/ads/RewardVideoAdListener.h"

#include <utility>

void RewardVideoAdListener::Event::Subscribe(Handler handler) {
  std::lock_guard lock(mutex_);
  handlers_.push_back(std::move(handler));
}

void RewardVideoAdListener::Event::Raise() {
  std::vector<Handler> handlers;
  {
    std::lock_guard lock(mutex_);
    // Working on a copy lets a handler subscribe without deadlock; the newcomer is first called at
    // the next raise.
    handlers = handlers_;
  }
  for (const Handler& handler : handlers)
    if (handler) handler();
}
