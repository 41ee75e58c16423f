// The opponent's one instance and its turn routines. They live beside the
// planner rather than in ai_core because they hold every generator.
#include "ai/AI.h"
#include "ai/Straight.h"
#include "ai/combo/Multiple.h"
#include "ai/combo/Scatter.h"
#include "ai/cushion/CarromMirror.h"
#include "ai/cushion/CueMirror.h"
#include "ai/decision/AIPlanner.h"
#include "core/EventManager.h"

namespace AILogic {

namespace {

constexpr float kEndDelay = 0.1f;

}  // namespace

AI::AI()
    : straight(std::make_unique<Straight>()),
      cueMirror(std::make_unique<CueMirror>()),
      carromMirror(std::make_unique<CarromMirror>()),
      multiple(std::make_unique<Multiple>()),
      scatter(std::make_unique<Scatter>()) {}

AI::~AI() = default;

AI& AI::Instance() {
  static AI instance;
  return instance;
}

engine::Routine AI::Openning() {
  const PlanResult plan = AIPlanner::PlanTurn(true);
  EventManager::TriggerEvent("AISwing", AIPlanner::SwingRequest(plan, nullptr));
  co_await engine::Wait(kEndDelay);
}

engine::Routine AI::Thinking() {
  const PlanResult plan = AIPlanner::PlanTurn(false);
  if (plan.chosen) EventManager::TriggerEvent("AISwing", AIPlanner::SwingRequest(plan, nullptr));
  co_await engine::Wait(kEndDelay);
}

}  // namespace AILogic
