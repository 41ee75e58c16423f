/*
 * Loads the opponent's motion curves once, keeps them in a single holder shared by the process,
 * and hands out randomly varied copies. Get() fills the holder on first use through Load(), which
 * parses the text resource and falls back to BuiltIn() when reading or parsing fails. The slide
 * and aim getters both start from GetAnimationCurve(), which picks a curve and adds keys, and then
 * shape that copy for their own use. The stored curves are not changed by this, but the random
 * draws advance the shared game generator.
 */
#include "ai/decision/AnimationCurveScriptableObject.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"
#include "engine/resources/TextResources.h"

namespace AILogic {

namespace {

constexpr const char* kResourceName = "AnimationCurve";
// A time drawn onto a curve crowded with keys could be redrawn forever;
// after this many tries the extra key is left out.
constexpr int kMaxTimeDraws = 64;

std::unique_ptr<AnimationCurveScriptableObject>& Holder() {
  static std::unique_ptr<AnimationCurveScriptableObject> holder;
  return holder;
}

// Runs at static initialisation. A process reset empties the holder, so the next Get() loads the
// resource again.
const bool kResetRegistered = [] {
  engine::RegisterProcessReset("ai.AnimationCurve", [] { Holder().reset(); });
  return true;
}();

// Curves parsed before a bad element stay in `out`, so the caller has to discard its result on
// false. The error names the element, as in "aimAnimationCurves[3]: ...".
bool ReadCurves(const nlohmann::json& json, const char* field, std::vector<engine::AnimationCurve>& out,
                std::string& error) {
  const auto it = json.find(field);
  if (it == json.end() || !it->is_array() || it->empty()) {
    error = std::string(field) + " must be a non-empty array of curves";
    return false;
  }
  for (std::size_t i = 0; i < it->size(); ++i) {
    engine::AnimationCurve curve;
    std::string curveError;
    if (!engine::AnimationCurve::FromJson((*it)[i], curve, curveError)) {
      error = std::string(field) + "[" + std::to_string(i) + "]: " + curveError;
      return false;
    }
    out.push_back(std::move(curve));
  }
  return true;
}

// Keeps random keys at least 0.05 apart in time: with a key at 0, a draw of 0.03 is refused and
// 0.06 passes.
bool NearKey(const engine::AnimationCurve& curve, float time) {
  return std::any_of(curve.Keys().begin(), curve.Keys().end(),
                     [time](const engine::Keyframe& key) { return std::fabs(key.time - time) < 0.05f; });
}

// The value is read off the curve before the key goes in, so the key shifts the shape by
// valueOffset only. Both tangents are drawn from zero upwards and never point down.
void AddKeyOnCurve(engine::AnimationCurve& curve, float time, float valueOffset, float tangentBound) {
  auto& random = engine::GameRandom();
  const float value = curve.Evaluate(time) + valueOffset;
  curve.AddKey({time, value, random.Range(0.0f, tangentBound), random.Range(0.0f, tangentBound)});
}

// Ease-in-out from (0, 0) to (1, 1), reaching `end` at time 1.
engine::AnimationCurve Smooth(float end) {
  return engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, end, 0.0f, 0.0f}});
}

}  // namespace

const AnimationCurveScriptableObject& AnimationCurveScriptableObject::Get() {
  (void)kResetRegistered;
  if (!Holder()) Load(engine::AssetPaths());
  return *Holder();
}

// Replacing the holder destroys the previous object, so a reference obtained from Get() must not
// be kept across a call to Load().
void AnimationCurveScriptableObject::Load(const engine::AssetPaths& paths) {
  const auto json = engine::TextResources(paths).LoadJson(kResourceName);
  // Stands as the reason when there is no JSON at all, since FromJson() then never runs to set its
  // own.
  std::string error = "the resource cannot be read";
  std::optional<AnimationCurveScriptableObject> loaded;
  if (json) loaded = FromJson(*json, error);
  if (!loaded) {
    engine::LogWarning(std::string(kResourceName) + " (" + paths.FullPath(kResourceName) + ".json): " + error +
                       "; the opponent moves on built-in curves");
    loaded = BuiltIn();
  }
  Holder() = std::make_unique<AnimationCurveScriptableObject>(std::move(*loaded));
}

std::optional<AnimationCurveScriptableObject> AnimationCurveScriptableObject::FromJson(const nlohmann::json& json,
                                                                                      std::string& error) {
  if (!json.is_object()) {
    error = "expected an object with thinkCurve, swingAnimationCurves and aimAnimationCurves";
    return std::nullopt;
  }
  AnimationCurveScriptableObject result;
  const auto think = json.find("thinkCurve");
  if (think == json.end()) {
    error = "thinkCurve is missing";
    return std::nullopt;
  }
  std::string curveError;
  // A curve can parse well and still have no keys. It is refused too, and as the parser gave no
  // reason, "no keys" is reported.
  if (!engine::AnimationCurve::FromJson(*think, result.thinkCurve, curveError) || result.thinkCurve.KeyCount() == 0) {
    error = "thinkCurve: " + (curveError.empty() ? std::string("no keys") : curveError);
    return std::nullopt;
  }
  if (!ReadCurves(json, "swingAnimationCurves", result.swingAnimationCurves, error)) return std::nullopt;
  if (!ReadCurves(json, "aimAnimationCurves", result.aimAnimationCurves, error)) return std::nullopt;
  // With kAimStartIndex at 8, nine curves are the minimum. Fewer would leave nothing at the start
  // index, and the pick would be clamped to the last curve.
  if (result.aimAnimationCurves.size() <= kAimStartIndex) {
    error = "aimAnimationCurves needs at least " + std::to_string(kAimStartIndex + 1) + " curves";
    return std::nullopt;
  }
  return result;
}

AnimationCurveScriptableObject AnimationCurveScriptableObject::BuiltIn() {
  AnimationCurveScriptableObject result;
  // Think seconds rise with the draw: 1.5 → 1.2 s, 3 → 3.2 s.
  result.thinkCurve = engine::AnimationCurve({{1.5f, 1.2f, 1.1f, 1.1f}, {3.0f, 3.2f, 1.6f, 1.6f}});
  result.swingAnimationCurves = {Smooth(1.0f), Smooth(1.0f)};
  // Ten curves, so indices 8 and 9 are both there to pick from kAimStartIndex on.
  result.aimAnimationCurves.assign(kAimStartIndex + 2, Smooth(1.0f));
  return result;
}

engine::AnimationCurve AnimationCurveScriptableObject::GetAnimationCurve(
    std::size_t startIndex, const std::vector<engine::AnimationCurve>& curves) {
  // Must come before the clamp below, where a count of zero would give a start of -1.
  if (curves.empty()) return engine::AnimationCurve::Linear();
  auto& random = engine::GameRandom();
  const int count = static_cast<int>(curves.size());
  const int start = std::min(static_cast<int>(startIndex), count - 1);
  // A copy, so the keys added below leave the stored curve alone. The integer range excludes its
  // upper end, which keeps the index inside the list.
  engine::AnimationCurve curve = curves[static_cast<std::size_t>(random.Range(start, count))];

  // Two to four extra keys. The more there are, the gentler each one is: two may lift the curve by
  // up to 0.1 each, four by up to 0.025.
  const int extraKeys = random.Range(2, 5);
  const float jitter = extraKeys == 2 ? 0.1f : extraKeys == 3 ? 0.05f : 0.025f;
  const float tangentBound = extraKeys == 2 ? 1.5f : extraKeys == 3 ? 0.75f : 0.35f;
  for (int i = 0; i < extraKeys; ++i) {
    for (int draw = 0; draw < kMaxTimeDraws; ++draw) {
      // Stopping at 0.75 leaves the last quarter free for the ending that GetAimAnimationCurve()
      // adds.
      const float time = random.Range(0.0f, 0.75f);
      if (NearKey(curve, time)) continue;
      AddKeyOnCurve(curve, time, random.Range(0.0f, jitter), tangentBound);
      break;
    }
  }
  return curve;
}

engine::AnimationCurve AnimationCurveScriptableObject::GetChaosAnimationCurve(std::size_t startIndex) const {
  engine::AnimationCurve curve = GetAnimationCurve(startIndex, swingAnimationCurves);
  // Walks from the last key to the first, because removing a key moves the later ones down and a
  // forward walk would skip some.
  for (std::size_t i = curve.KeyCount(); i-- > 0;) {
    if (curve.Keys()[i].value > 1.0f) curve.RemoveKey(i);
  }
  return curve;
}

engine::AnimationCurve AnimationCurveScriptableObject::GetAimAnimationCurve(std::size_t startIndex) const {
  engine::AnimationCurve curve = GetAnimationCurve(startIndex, aimAnimationCurves);
  auto& random = engine::GameRandom();
  // Either ending adds two keys without the NearKey() check. Their time ranges do not overlap, for
  // example 0.87 to 0.91 and then 0.96 to 0.99, so the second is always the later one and is
  // measured on a curve that already holds the first.
  if (random.Value() < 0.5f) {
    // A small overshoot before settling.
    AddKeyOnCurve(curve, 0.85f + random.Range(0.02f, 0.06f), random.Range(0.01f, 0.02f), 0.75f);
    AddKeyOnCurve(curve, 0.91f + random.Range(0.05f, 0.08f), random.Range(-0.01f, 0.01f), 0.5f);
  } else {
    // A small hesitation before the end.
    AddKeyOnCurve(curve, 0.85f + random.Range(0.05f, 0.1f), random.Range(-0.02f, -0.01f), 0.5f);
    AddKeyOnCurve(curve, 0.95f + random.Range(0.01f, 0.03f), random.Range(-0.01f, 0.01f), 0.5f);
  }
  return curve;
}

}  // namespace AILogic
