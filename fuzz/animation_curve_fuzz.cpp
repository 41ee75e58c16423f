// Arbitrary bytes as a curve and as the opponent's curve asset: reading
// never crashes, an accepted curve writes and reads back to itself, and
// the opponent's jittered curves can be drawn from any accepted asset.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "ai/decision/AnimationCurveScriptableObject.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/resources/TextResources.h"
#include "engine/tween/AnimationCurve.h"

namespace {

void CheckCurve(const engine::AnimationCurve& curve) {
  for (std::size_t i = 1; i < curve.KeyCount(); ++i)
    if (!(curve.Keys()[i - 1].time < curve.Keys()[i].time)) std::abort();
  engine::AnimationCurve again;
  std::string error;
  if (!engine::AnimationCurve::FromJsonText(curve.ToJson().dump(), again, error) || !(again == curve)) std::abort();
  for (const float t : {-1.0f, 0.0f, 0.25f, 0.5f, 1.0f, 2.0f}) (void)curve.Evaluate(t);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::QuietLogs();

  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::AnimationCurve curve;
  std::string error;
  if (engine::AnimationCurve::FromJsonText(text, curve, error)) {
    CheckCurve(curve);
  } else if (error.empty()) {
    std::abort();
  }

  const auto document = engine::TextResources::ParseJson(text, "AnimationCurve");
  if (!document) return 0;
  std::string assetError;
  const auto asset = AILogic::AnimationCurveScriptableObject::FromJson(*document, assetError);
  if (!asset) {
    if (assetError.empty()) std::abort();
    return 0;
  }
  engine::GameRandom().Seed(1);
  CheckCurve(asset->thinkCurve);
  (void)asset->GetChaosAnimationCurve();
  (void)asset->GetAimAnimationCurve(AILogic::AnimationCurveScriptableObject::kAimStartIndex);
  return 0;
}
