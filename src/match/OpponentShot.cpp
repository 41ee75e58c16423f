/*
 * Copies the planner's static results into a shot for playback and routes the playback's easing
 * through the curve asset; Current is meaningful only after a plan has been made.
 */
#include "match/OpponentShot.h"

#include "ai/AI.h"
#include "ai/decision/AIPlanner.h"
#include "ai/decision/AnimationCurveScriptableObject.h"

namespace opponent_shot {

AISwingShot Current() {
  AILogic::PlanResult plan;
  plan.chosen = AILogic::AI::goalPath;
  plan.force = AILogic::AI::force;
  // With no path chosen the spot is 0, and the null pointer is not followed.
  plan.swingPosX = plan.chosen ? plan.chosen->SwingPosX() : 0.0f;
  plan.angleOffset = AILogic::AI::angleOffset;
  plan.forceOffset = AILogic::AI::forceOffset;
  AISwingShot shot;
  shot.swingPosX = plan.swingPosX;
  shot.angleOffset = plan.angleOffset;
  shot.forceOffset = plan.forceOffset;
  shot.impulse = AILogic::AIPlanner::StrikeImpulse(plan);
  return shot;
}

void UseCurveAsset() {
  // The asset is fetched inside the lambda, at each call, so installing the curves does not fetch
  // it.
  AISwingPlayback::chaosCurve = [] { return AILogic::AnimationCurveScriptableObject::Get().GetChaosAnimationCurve(); };
  AISwingPlayback::aimCurve = [] {
    return AILogic::AnimationCurveScriptableObject::Get().GetAimAnimationCurve(
        AILogic::AnimationCurveScriptableObject::kAimStartIndex);
  };
}

}  // namespace opponent_shot
