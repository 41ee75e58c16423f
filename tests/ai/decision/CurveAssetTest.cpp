/*
 * Checks that the animation curve asset rejects incomplete data, that the shared instance holds
 * usable curves, and that callers receive varied copies of them. The first test parses a small
 * inline document and then looks at the instance from Get; the second draws many copies from that
 * same instance.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ai/decision/AnimationCurveScriptableObject.h"
#include "DecisionFixture.h"

using AILogic::AnimationCurveScriptableObject;

namespace {

using CurveAssetTest = DecisionFixture;

TEST_F(CurveAssetTest, ShippedAssetLoadsWithEnoughCurves) {
  std::string error;
  const auto json = nlohmann::json::parse(R"({"thinkCurve": {"keys": [{"time": 1.5, "value": 1}]},
      "swingAnimationCurves": [{"keys": []}], "aimAnimationCurves": [{"keys": []}]})");
  EXPECT_FALSE(AnimationCurveScriptableObject::FromJson(json, error).has_value());
  // The message has to name the offending list, so that a bad asset can be traced to its field.
  EXPECT_NE(error.find("aimAnimationCurves"), std::string::npos) << error;

  const auto& asset = AnimationCurveScriptableObject::Get();
  // Strictly greater, because kAimStartIndex is itself used as an index into this list.
  EXPECT_GT(asset.aimAnimationCurves.size(), AnimationCurveScriptableObject::kAimStartIndex);
  EXPECT_GE(asset.swingAnimationCurves.size(), 3u);  // the shipped file, not the built-in pair
  // Think time grows with the draw and stays a human pause.
  EXPECT_LT(asset.thinkCurve.Evaluate(1.5f), asset.thinkCurve.Evaluate(3.0f));
  EXPECT_GT(asset.thinkCurve.Evaluate(1.5f), 0.5f);
  EXPECT_LT(asset.thinkCurve.Evaluate(3.0f), 5.0f);
}

TEST_F(CurveAssetTest, HandedOutCurvesAreJitteredCopies) {
  const auto& asset = AnimationCurveScriptableObject::Get();
  // Repeated because each copy varies, and a single one could meet the bounds by luck.
  for (int i = 0; i < 50; ++i) {
    const engine::AnimationCurve slide = asset.GetChaosAnimationCurve();
    for (const auto& key : slide.Keys()) EXPECT_LE(key.value, 1.0f);
    const engine::AnimationCurve aim = asset.GetAimAnimationCurve(AnimationCurveScriptableObject::kAimStartIndex);
    EXPECT_GE(aim.KeyCount(), 2u + 2u + 2u);  // own keys, jitter keys, the ending pair
    EXPECT_NEAR(aim.Evaluate(1.0f), 1.0f, 0.05f);
  }
  EXPECT_NE(asset.GetChaosAnimationCurve(), asset.GetChaosAnimationCurve());
}

}  // namespace
