#pragma once
// A callable with an identity (see CallbackKey). Listeners of the event bus
// and entries of the deferred-call list are EventCallbacks:
//
//   EventManager::StartListening("Goal", EventCallback<Ball*, Hole*>(this, &GameManager::OnGoal));
//   EventManager::StopListening("Goal", EventCallback<Ball*, Hole*>(this, &GameManager::OnGoal));  // same key
//
// The argument types are deduced from a handler: EventCallback(this, &GameManager::OnGoal).
// A lambda needs a key of its own: EventCallback<int>(this, "coins", [this](int n) { ... }).

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/CallbackKey.h"

template <class... Args>
class EventCallback {
 public:
  using Function = std::function<void(Args...)>;

  // Empty: calling it does nothing.
  EventCallback() = default;

  // The handler may be declared in a base class of the owner.
  template <class Owner, class Class>
    requires std::is_base_of_v<Class, Owner>
  EventCallback(Owner* owner, void (Class::*handler)(Args...))
      : key_(CallbackKey::ForHandler(IdentityOf(owner), handler)),
        function_([owner, handler](Args... args) { (owner->*handler)(std::forward<Args>(args)...); }) {}

  template <class Owner, class Class>
    requires std::is_base_of_v<Class, Owner>
  EventCallback(const Owner* owner, void (Class::*handler)(Args...) const)
      : key_(CallbackKey::ForHandler(IdentityOf(owner), handler)),
        function_([owner, handler](Args... args) { (owner->*handler)(std::forward<Args>(args)...); }) {}

  // A free function; the function itself is the identity.
  EventCallback(void (*function)(Args...))  // NOLINT: implicit on purpose, like a function name in C#
      : key_(CallbackKey::ForHandler(nullptr, function)), function_(function) {}

  // Any function object, identified by owner and tag.
  EventCallback(const void* owner, std::string tag, Function function)
      : key_(CallbackKey::ForTag(owner, std::move(tag))), function_(std::move(function)) {}

  void operator()(Args... args) const {
    if (function_) function_(std::forward<Args>(args)...);
  }

  const CallbackKey& Key() const { return key_; }
  bool Empty() const { return !function_; }

  // Same owner and handler, however the two callbacks were built.
  bool operator==(const EventCallback& other) const { return key_ == other.key_; }

 private:
  // The address of the whole object, so that a base-class `this` and a
  // derived-class `this` of one component give the same identity even with
  // multiple inheritance.
  template <class Owner>
  static const void* IdentityOf(const Owner* owner) {
    if constexpr (std::is_polymorphic_v<Owner>) {
      return dynamic_cast<const void*>(owner);
    } else {
      return owner;
    }
  }

  CallbackKey key_;
  Function function_;
};
