#pragma once
// The process-wide bus of named events. A sender triggers an event by name
// with zero, one or two arguments; every callback subscribed to that name
// runs at once, inside the trigger call, in subscription order.
//
// Each name is bound to one argument signature while it has listeners: the
// first subscription fixes it, and subscribing or triggering with another
// one throws EventTypeError before any listener runs. Arguments are passed
// with exactly the types of the callback (EventCallback<Ball*, Hole*>);
// a string literal sent as an argument travels as std::string.
//
// Delivery is re-entrant: a listener may trigger, subscribe or unsubscribe.
// The listeners called are the ones registered when the trigger looked the
// name up. A listener that throws ends the delivery and the exception
// reaches the sender.

#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/EventCallback.h"
#include "core/EventTypeError.h"
#include "core/TypeName.h"

namespace event_detail {

// The listener list of one name. The list itself is never changed once
// stored: changes store a new list, so a delivery in progress keeps walking
// the one it started with.
struct Registration {
  const std::type_info* signature = nullptr;
  std::string signatureName;
  std::shared_ptr<const void> listeners;  // std::vector<EventCallback<Args...>>
  std::size_t count = 0;
};

const Registration* Find(const std::string& name);
void Store(const std::string& name, Registration registration);
void Erase(const std::string& name);
void EraseAll();

template <class... Args>
const std::type_info& SignatureOf() {
  return typeid(void(Args...));
}

template <class... Args>
std::string SignatureName() {
  return DemangledName(typeid(void(Args...)));
}

template <class... Args>
void CheckSignature(const std::string& name, const Registration& registration, const char* action) {
  if (*registration.signature != SignatureOf<Args...>())
    throw EventTypeError(name, registration.signatureName, SignatureName<Args...>(), action);
}

// Deduced argument types as they travel on the bus.
template <class T>
struct Carried {
  using type = T;
};
template <>
struct Carried<const char*> {
  using type = std::string;
};
template <>
struct Carried<char*> {
  using type = std::string;
};
template <class T>
using CarriedType = typename Carried<T>::type;

}  // namespace event_detail

class EventManager {
 public:
  EventManager() = delete;

  // Appends the callback to the name's listeners. A callback already there is
  // added again and will run twice.
  template <class... Args>
  static void StartListening(const std::string& evt, const EventCallback<Args...>& callback);

  // Removes the last registration equal to the callback; nothing if none is.
  template <class... Args>
  static void StopListening(const std::string& evt, const EventCallback<Args...>& callback);

  static void TriggerEvent(const std::string& eventName) { Deliver<>(eventName); }

  template <class A>
  static void TriggerEvent(const std::string& eventName, A arg) {
    Deliver<event_detail::CarriedType<A>>(eventName, std::forward<A>(arg));
  }

  template <class A, class B>
  static void TriggerEvent(const std::string& eventName, A arg1, B arg2) {
    Deliver<event_detail::CarriedType<A>, event_detail::CarriedType<B>>(eventName, std::forward<A>(arg1),
                                                                          std::forward<B>(arg2));
  }

  // Registrations under the name (0 when the name has none).
  static std::size_t ListenerCount(const std::string& evt);

  // Forgets every registration. The game never does this; tests do, through
  // engine::ResetProcessState().
  static void Clear();

 private:
  template <class... Args>
  using List = std::vector<EventCallback<Args...>>;

  template <class... Args>
  static void Deliver(const std::string& eventName, Args... args);
};

template <class... Args>
void EventManager::StartListening(const std::string& evt, const EventCallback<Args...>& callback) {
  auto list = std::make_shared<List<Args...>>();
  if (const auto* registration = event_detail::Find(evt)) {
    event_detail::CheckSignature<Args...>(evt, *registration, "subscribed");
    *list = *static_cast<const List<Args...>*>(registration->listeners.get());
  }
  list->push_back(callback);
  const std::size_t count = list->size();
  event_detail::Store(evt, {&event_detail::SignatureOf<Args...>(), event_detail::SignatureName<Args...>(),
                            std::move(list), count});
}

template <class... Args>
void EventManager::StopListening(const std::string& evt, const EventCallback<Args...>& callback) {
  const auto* registration = event_detail::Find(evt);
  if (registration == nullptr) return;
  event_detail::CheckSignature<Args...>(evt, *registration, "unsubscribed");
  const auto& current = *static_cast<const List<Args...>*>(registration->listeners.get());
  for (std::size_t i = current.size(); i-- > 0;) {
    if (!(current[i] == callback)) continue;
    if (current.size() == 1) {
      event_detail::Erase(evt);
      return;
    }
    auto list = std::make_shared<List<Args...>>(current);
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
    const std::size_t count = list->size();
    event_detail::Store(evt, {registration->signature, registration->signatureName, std::move(list), count});
    return;
  }
}

template <class... Args>
void EventManager::Deliver(const std::string& eventName, Args... args) {
  const auto* registration = event_detail::Find(eventName);
  if (registration == nullptr) return;
  event_detail::CheckSignature<Args...>(eventName, *registration, "triggered");
  // Holding the list keeps it alive even if a listener replaces or erases
  // the registration while we walk it.
  const std::shared_ptr<const void> held = registration->listeners;
  for (const auto& listener : *static_cast<const List<Args...>*>(held.get())) listener(args...);
}
