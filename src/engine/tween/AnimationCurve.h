#pragma once
// A curve through keys with tangents, used to time and ease motions (the
// opponent's think time and its striker slides and aim turns, eased coin
// flights). Between two neighbour keys it is a cubic Hermite segment built
// from their values and the first key's out-tangent and the second key's
// in-tangent; before the first key and after the last it holds their values.
//
// Stored as JSON: {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]}.

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key
  float outTangent = 0.0f;  // slope leaving the key

  bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);  // sorted; keys at a repeated time are dropped

  // A straight line from (0, 0) to (1, 1) with matching tangents.
  static AnimationCurve Linear();

  // Inserts the key in time order and returns its index; -1 (nothing added)
  // when a key already sits at that time or a field is not finite.
  int AddKey(const Keyframe& key);
  // False when the index is out of range.
  bool RemoveKey(std::size_t index);

  const std::vector<Keyframe>& Keys() const { return keys_; }
  std::size_t KeyCount() const { return keys_.size(); }

  // 0 with no keys; the key's value with one; Hermite segments between keys.
  float Evaluate(float time) const;

  nlohmann::json ToJson() const;
  // Reads a curve; on malformed input returns false, leaves `out` untouched
  // and puts a readable reason in `error`. Never throws. Missing tangents are 0.
  static bool FromJson(const nlohmann::json& json, AnimationCurve& out, std::string& error);
  static bool FromJsonText(const std::string& text, AnimationCurve& out, std::string& error);

  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
