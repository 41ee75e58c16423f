#pragma once
// The identity of a callback: which object it belongs to and which handler
// of that object it calls. The event bus and the deferred-call list compare
// callbacks by this key, so a component can build a fresh callback to
// unsubscribe or cancel the one it registered earlier.

#include <array>
#include <cstring>
#include <string>
#include <typeinfo>

class CallbackKey {
 public:
  // The key of an empty callback; all empty keys are equal.
  CallbackKey() = default;

  // A member function (or a plain function pointer with owner nullptr). The
  // pointer's bytes and its type say which handler; the type keeps two
  // classes' handlers apart when their pointer bytes happen to coincide.
  template <class Handler>
  static CallbackKey ForHandler(const void* owner, Handler handler) {
    static_assert(sizeof(Handler) <= kMaxHandlerBytes, "handler pointer larger than a callback key can hold");
    CallbackKey key;
    key.owner_ = owner;
    key.kind_ = &typeid(Handler);
    std::memcpy(key.handler_.data(), &handler, sizeof(Handler));
    return key;
  }

  // A lambda or other function object, named by its owner and a tag that
  // the owner chooses ("OnGoal"); the same owner and tag give the same key.
  static CallbackKey ForTag(const void* owner, std::string tag) {
    CallbackKey key;
    key.owner_ = owner;
    key.kind_ = &typeid(std::string);
    key.tag_ = std::move(tag);
    return key;
  }

  const void* Owner() const { return owner_; }
  bool Empty() const { return kind_ == nullptr; }

  bool operator==(const CallbackKey& other) const {
    if (owner_ != other.owner_) return false;
    if ((kind_ == nullptr) != (other.kind_ == nullptr)) return false;
    if (kind_ != nullptr && *kind_ != *other.kind_) return false;
    return handler_ == other.handler_ && tag_ == other.tag_;
  }

 private:
  static constexpr std::size_t kMaxHandlerBytes = 32;

  const void* owner_ = nullptr;
  const std::type_info* kind_ = nullptr;
  std::array<unsigned char, kMaxHandlerBytes> handler_{};
  std::string tag_;
};
