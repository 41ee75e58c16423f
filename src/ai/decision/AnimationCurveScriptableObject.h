#pragma once
// The curves that time and ease the opponent's hand: the think time, the
// striker slides and the aim turns with their power build-up. Read once
// from the "AnimationCurve" text resource ({"thinkCurve": curve,
// "swingAnimationCurves": [curve...], "aimAnimationCurves": [curve...]})
// and kept for the process. Every curve handed out is a fresh copy with
// random extra keys, so no two motions of the opponent look alike.
//
// A missing or malformed resource is logged and replaced by built-in
// smooth curves, so a broken install still gives a playable opponent.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/AssetPaths.h"
#include "engine/tween/AnimationCurve.h"

namespace AILogic {

class AnimationCurveScriptableObject {
 public:
  // The playback asks for aim curves from this index on.
  static constexpr std::size_t kAimStartIndex = 8;

  engine::AnimationCurve thinkCurve;                        // U(1.5, 3) → think seconds
  std::vector<engine::AnimationCurve> swingAnimationCurves;  // striker slides, [0, 1] → [0, 1]
  std::vector<engine::AnimationCurve> aimAnimationCurves;    // aim turns and power, [0, 1] → [0, 1]

  // The process's copy, loaded from the default assets on first use.
  static const AnimationCurveScriptableObject& Get();
  // Replaces the process's copy with the resource under these paths.
  static void Load(const engine::AssetPaths& paths);

  // Parses the resource's JSON; nullopt with the reason in `error` when a
  // curve is malformed, the think curve is missing or an array is empty.
  static std::optional<AnimationCurveScriptableObject> FromJson(const nlohmann::json& json, std::string& error);
  // Smooth curves used when the resource cannot be read.
  static AnimationCurveScriptableObject BuiltIn();

  // A jittered copy of curves[I(startIndex, count)]; the last curve when
  // startIndex lies past the end.
  static engine::AnimationCurve GetAnimationCurve(std::size_t startIndex,
                                                  const std::vector<engine::AnimationCurve>& curves);
  // A slide curve that never overshoots (keys above 1 removed).
  engine::AnimationCurve GetChaosAnimationCurve(std::size_t startIndex = 0) const;
  // An aim curve ending in a small overshoot or a small hesitation.
  engine::AnimationCurve GetAimAnimationCurve(std::size_t startIndex) const;
};

}  // namespace AILogic
