/*
 * Stores the event bus's registrations in one process-wide map from event name to listener list.
 * The EventManager templates look a name up here, check its signature, then store a rebuilt list
 * or erase the entry. The lists are type-erased, so nothing in this code calls a listener.
 */
#include "core/EventManager.h"

#include <unordered_map>

#include "engine/base/ProcessReset.h"

namespace event_detail {
namespace {

std::unordered_map<std::string, Registration>& Registry() {
  static std::unordered_map<std::string, Registration> registry;
  static const bool registered = [] {
    engine::RegisterProcessReset("core.events", [] { registry.clear(); });
    return true;
  }();
  (void)registered;
  return registry;
}

}  // namespace

// The pointer stays valid while other names are added, but Store on the same name overwrites what
// it points to and Erase invalidates it.
const Registration* Find(const std::string& name) {
  auto& registry = Registry();
  auto it = registry.find(name);
  return it == registry.end() ? nullptr : &it->second;
}

void Store(const std::string& name, Registration registration) {
  Registry().insert_or_assign(name, std::move(registration));
}

// Removing the entry also drops the name's signature, so the next subscription may bind a
// different one.
void Erase(const std::string& name) { Registry().erase(name); }

void EraseAll() { Registry().clear(); }

}  // namespace event_detail

EventTypeError::EventTypeError(const std::string& eventName, const std::string& registeredSignature,
                               const std::string& usedSignature, const std::string& action)
    : std::logic_error("Event \"" + eventName + "\" carries " + registeredSignature + " but was " + action +
                       " with " + usedSignature + "; every listener and sender of one event name must use the "
                       "same argument types"),
      eventName_(eventName) {}

std::size_t EventManager::ListenerCount(const std::string& evt) {
  const auto* registration = event_detail::Find(evt);
  // Reads the stored count because the list's element type is unknown here.
  return registration == nullptr ? 0 : registration->count;
}

void EventManager::Clear() { event_detail::EraseAll(); }
