#pragma once
// The keyed arguments of the events that carry a map ("AISwing",
// "FlyCoinAnim", "FlyGemAnim"). The sending Part decides the keys; a reader
// asks for a key with the type it expects and gets its fallback when the key
// is missing or holds another type, so an old sender never crashes a reader.

#include <map>
#include <string>
#include <utility>
#include <variant>

#include "engine/base/Vector.h"

class EventArgs {
 public:
  using Value = std::variant<int, float, bool, std::string, engine::Vector3>;

  EventArgs() = default;
  EventArgs(std::initializer_list<std::pair<const std::string, Value>> values) : values_(values) {}

  // Chains: EventArgs().Set("count", 5).Set("from", pos). One overload per
  // stored type, so that 5 stays an int, true a bool and "text" a string
  // instead of sliding into whichever conversion the compiler prefers.
  EventArgs& Set(const std::string& key, int value) { return Store(key, value); }
  EventArgs& Set(const std::string& key, float value) { return Store(key, value); }
  // Doubles are stored as floats: the game's numbers are floats and a
  // literal like 2.5 should not need a suffix.
  EventArgs& Set(const std::string& key, double value) { return Store(key, static_cast<float>(value)); }
  EventArgs& Set(const std::string& key, bool value) { return Store(key, value); }
  EventArgs& Set(const std::string& key, std::string value) { return Store(key, std::move(value)); }
  EventArgs& Set(const std::string& key, const char* value) { return Store(key, std::string(value)); }
  EventArgs& Set(const std::string& key, engine::Vector3 value) { return Store(key, value); }

  bool Has(const std::string& key) const { return values_.count(key) != 0; }
  std::size_t Size() const { return values_.size(); }

  int GetInt(const std::string& key, int fallback = 0) const { return Get<int>(key, fallback); }
  // Whole numbers are read as floats too: senders write 2 where 2.0 is meant.
  float GetFloat(const std::string& key, float fallback = 0.0f) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const float* f = std::get_if<float>(&it->second)) return *f;
    if (const int* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return fallback;
  }
  bool GetBool(const std::string& key, bool fallback = false) const { return Get<bool>(key, fallback); }
  std::string GetString(const std::string& key, const std::string& fallback = {}) const {
    return Get<std::string>(key, fallback);
  }
  engine::Vector3 GetVector3(const std::string& key, engine::Vector3 fallback = {}) const {
    return Get<engine::Vector3>(key, fallback);
  }

  const std::map<std::string, Value>& Values() const { return values_; }
  bool operator==(const EventArgs&) const = default;

 private:
  EventArgs& Store(const std::string& key, Value value) {
    values_.insert_or_assign(key, std::move(value));
    return *this;
  }

  template <class T>
  T Get(const std::string& key, const T& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return fallback;
  }

  std::map<std::string, Value> values_;
};
