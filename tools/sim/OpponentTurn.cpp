/*
 * Runs the opponent's planner once for the given side and packs its plan as a PlannedStrike, going
 * through a MirroredBoard for the bottom side.
 */
#include "OpponentTurn.h"

#include <algorithm>

#include "MirroredBoard.h"
#include "ai/AI.h"
#include "ai/PathType.h"
#include "ai/decision/AIPlanner.h"

namespace {

std::string PathLabel(const AILogic::PlanResult& plan, bool isOpening) {
  if (isOpening) return "Opening";
  // The soft shot is made up on the spot and is none of the proposals.
  if (!plan.chosen || std::find(plan.paths.begin(), plan.paths.end(), plan.chosen) == plan.paths.end())
    return "Soft";
  return PathTypeName(plan.chosen->type);
}

}  // namespace

PlannedStrike PlanStrike(RoleType side, int level, bool isOpening) {
  // The level is static state that stays set after the call, so it is written anew for each plan.
  AILogic::AI::level = level;
  if (side == RoleType::AI) {
    const AILogic::PlanResult plan = AILogic::AIPlanner::PlanTurn(isOpening);
    return PlannedStrike{plan.swingPosX, AILogic::AIPlanner::StrikeImpulse(plan), plan.planMicroseconds,
                         PathLabel(plan, isOpening)};
  }
  PlannedStrike strike;
  {
    // The block ends the mirroring before the return, so the caller strikes on the restored board.
    const MirroredBoard mirrored;
    const AILogic::PlanResult plan = AILogic::AIPlanner::PlanTurn(isOpening);
    // A planned x of 1.2 becomes -1.2, and an impulse of (3, -20) becomes (-3, 20).
    strike = PlannedStrike{MirroredBoard::StrikerX(plan.swingPosX),
                           MirroredBoard::Impulse(AILogic::AIPlanner::StrikeImpulse(plan)), plan.planMicroseconds,
                           PathLabel(plan, isOpening)};
  }
  return strike;
}
