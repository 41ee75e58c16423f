/*
 * Keeps keyframes sorted by time, with no two at the same time, and blends between neighbours with
 * a cubic. The constructor and the JSON reader both add keys through AddKey, which upholds that
 * order, so Evaluate can find a segment by binary search. JSON reading builds a local curve and
 * hands it over only after its last key has passed.
 */
#include "engine/tween/AnimationCurve.h"
#include "engine/base/JsonText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A NaN time compares false with everything, which would break the sorted order the binary
// searches rely on.
bool Finite(const Keyframe& k) {
  return std::isfinite(k.time) && std::isfinite(k.value) && std::isfinite(k.inTangent) && std::isfinite(k.outTangent);
}

// Reads one float field; a missing optional field keeps `out`.
bool ReadNumber(const nlohmann::json& key, const char* field, bool required, float& out, std::string& error,
                std::size_t index) {
  auto it = key.find(field);
  if (it == key.end()) {
    if (!required) return true;
    error = "key " + std::to_string(index) + " has no \"" + field + "\"";
    return false;
  }
  if (!it->is_number()) {
    error = "key " + std::to_string(index) + ": \"" + field + "\" is not a number";
    return false;
  }
  const double value = it->get<double>();
  // Tested after narrowing: 1e39 is a finite double but becomes infinite as a float.
  if (!std::isfinite(static_cast<float>(value))) {
    error = "key " + std::to_string(index) + ": \"" + field + "\" is out of range";
    return false;
  }
  out = static_cast<float>(value);
  return true;
}

}  // namespace

// The first key at a given time wins. AddKey's result is ignored, so later repeats and non-finite
// keys vanish without a report.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  for (const auto& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear() { return AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}); }

int AnimationCurve::AddKey(const Keyframe& key) {
  if (!Finite(key)) return -1;
  // Finds the first key not earlier than the new one, which is either the duplicate or the
  // insertion point. With keys at 0, 1 and 2, a key at 1.5 lands at index 2.
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float time) { return k.time < time; });
  if (it != keys_.end() && it->time == key.time) return -1;
  it = keys_.insert(it, key);
  return static_cast<int>(it - keys_.begin());
}

bool AnimationCurve::RemoveKey(std::size_t index) {
  if (index >= keys_.size()) return false;
  keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // A time exactly on an inner key picks the segment leaving it, so s is 0 and the key's own value
  // comes out.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k1 = *next;
  const Keyframe& k0 = *(next - 1);
  // In double: keys read from an asset may lie so far apart that their gap,
  // or a tangent times it, passes the range of a float (inf, then NaN).
  const double dt = static_cast<double>(k1.time) - k0.time;
  const double s = (time - static_cast<double>(k0.time)) / dt;
  const double s2 = s * s;
  const double s3 = s2 * s;
  // Tangents are slopes per unit of time, hence the factor dt below. From (0, 0) to (2, 10) with
  // flat tangents, time 0.5 gives s = 0.25, h01 = 0.15625 and the value 1.5625.
  const double h00 = 2.0 * s3 - 3.0 * s2 + 1.0;
  const double h10 = s3 - 2.0 * s2 + s;
  const double h01 = -2.0 * s3 + 3.0 * s2;
  const double h11 = s3 - s2;
  const double value = h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
  // Steep tangents can overshoot the float range, where the cast would be undefined.
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

nlohmann::json AnimationCurve::ToJson() const {
  nlohmann::json keys = nlohmann::json::array();
  for (const auto& k : keys_)
    keys.push_back({{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}});
  return {{"keys", std::move(keys)}};
}

bool AnimationCurve::FromJson(const nlohmann::json& json, AnimationCurve& out, std::string& error) {
  if (!json.is_object()) {
    error = "a curve must be a JSON object with \"keys\"";
    return false;
  }
  auto keys = json.find("keys");
  if (keys == json.end() || !keys->is_array()) {
    error = "a curve needs a \"keys\" array";
    return false;
  }
  AnimationCurve curve;
  for (std::size_t i = 0; i < keys->size(); ++i) {
    const auto& entry = (*keys)[i];
    if (!entry.is_object()) {
      error = "key " + std::to_string(i) + " is not an object";
      return false;
    }
    Keyframe k;
    if (!ReadNumber(entry, "time", true, k.time, error, i) || !ReadNumber(entry, "value", true, k.value, error, i) ||
        !ReadNumber(entry, "inTangent", false, k.inTangent, error, i) ||
        !ReadNumber(entry, "outTangent", false, k.outTangent, error, i))
      return false;
    // ReadNumber has already refused non-finite values, so -1 here can only mean a repeated time.
    // Times that differ only beyond float precision count as repeats too.
    if (curve.AddKey(k) < 0) {
      error = "key " + std::to_string(i) + " repeats the time " + std::to_string(k.time);
      return false;
    }
  }
  out = std::move(curve);
  return true;
}

bool AnimationCurve::FromJsonText(const std::string& text, AnimationCurve& out, std::string& error) {
  const JsonText parsed = ParseJsonText(text);
  if (!parsed.ok) {
    error = "the curve is " + parsed.error;
    return false;
  }
  return FromJson(parsed.value, out, error);
}

}  // namespace engine
