#include "OpponentTurn.h"

#include "MirroredBoard.h"
#include "ai/AI.h"
#include "ai/decision/AIPlanner.h"

PlannedStrike PlanStrike(RoleType side, int level, bool isOpening) {
  AILogic::AI::level = level;
  if (side == RoleType::AI) {
    const AILogic::PlanResult plan = AILogic::AIPlanner::PlanTurn(isOpening);
    return PlannedStrike{plan.swingPosX, AILogic::AIPlanner::StrikeImpulse(plan), plan.planMicroseconds};
  }
  PlannedStrike strike;
  {
    const MirroredBoard mirrored;
    const AILogic::PlanResult plan = AILogic::AIPlanner::PlanTurn(isOpening);
    strike = PlannedStrike{MirroredBoard::StrikerX(plan.swingPosX),
                           MirroredBoard::Impulse(AILogic::AIPlanner::StrikeImpulse(plan)), plan.planMicroseconds};
  }
  return strike;
}
