#include "ai/decision/AIPlanner.h"

#include <algorithm>
#include <chrono>

#include "ai/AI.h"
#include "ai/MinimumPath.h"
#include "ai/Straight.h"
#include "ai/combo/Multiple.h"
#include "ai/combo/Scatter.h"
#include "ai/cushion/CarromMirror.h"
#include "ai/cushion/CueMirror.h"
#include "ai/decision/Decision.h"
#include "ai/decision/ShotMemory.h"
#include "ai/decision/SwingSchedule.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"

namespace AILogic {

namespace {

constexpr float kFullPowerImpulse = 29.0f;  // the impulse factor of a full-power shot
constexpr float kMinimumImpulse = 1.0f;

PlanResult& Last() {
  static PlanResult last;
  return last;
}

const bool kResetRegistered = [] {
  engine::RegisterProcessReset("ai.AIPlanner", [] { Last() = PlanResult{}; });
  return true;
}();

float FullPower() { return GameData::StrikerForce(AI::striker) * kFullPowerImpulse; }

// The break: from a random spot on the baseline, full power at any piece.
void PlanOpening() {
  auto path = std::make_shared<GoalPath>();
  path->SetSwingRandomPos();
  engine::Vector3 dir{0.0f, -1.0f, 0.0f};
  if (!AI::balls.empty()) {
    const int pick = engine::GameRandom().Range(0, static_cast<int>(AI::balls.size()));
    dir = (AI::balls[static_cast<std::size_t>(pick)]->local - path->StrikerLocal()).Normalized();
  }
  AI::goalPath = path;
  AI::force = Force{dir, FullPower()};
}

// Nothing worth a shot, or no target of our own left: still shoot, so the
// match goes on. The generators' fallback hit first, then a hit on any
// piece; with no piece at all a gentle shot down the board.
GoalPathPtr Fallback() {
  for (const GoalPathPtr& path : AI::paths) {
    if (path->type == PathType::Minimum && !path->abandon) return path;
  }
  if (AI::balls.empty()) return nullptr;
  const int pick = engine::GameRandom().Range(0, static_cast<int>(AI::balls.size()));
  auto path = std::make_shared<MinimumPath>(AI::balls[static_cast<std::size_t>(pick)]);
  if (!path->swing.lines.empty()) path->SetSwingPos();
  path->Evaluate();
  AI::paths.push_back(path);
  return path;
}

void PlanTurnOnSnapshot() {
  AI& ai = AI::Instance();
  ai.straight->Think();
  ai.multiple->Think();
  ai.carromMirror->Think();
  ai.cueMirror->Think();
  Decision::TrajectoryPrediction();
  // The spread shots and the fallback come after the foul prediction: they
  // are not aimed at a pocket, so the striker's rebound is not weighed.
  ai.scatter->Think();
  // A shot already played on this very board is not played again: see
  // ShotMemory. Set aside before the ranking, and passed over after it, as
  // the queen's weighting also lifts paths that were not scored.
  std::vector<GoalPathPtr> replays;
  for (const GoalPathPtr& path : AI::paths) {
    if (ShotMemory::PlayedBefore(AI::balls, *path)) {
      path->abandon = true;
      replays.push_back(path);
    }
  }
  Decision::Evaluate();
  if (AI::goalPath && std::find(replays.begin(), replays.end(), AI::goalPath) != replays.end()) {
    AI::goalPath.reset();
    for (const GoalPathPtr& path : AI::paths) {
      if (path->pv <= 0.0f) break;
      if (std::find(replays.begin(), replays.end(), path) == replays.end()) {
        AI::goalPath = path;
        break;
      }
    }
  }
  if (!AI::goalPath) {
    AI::goalPath = Fallback();
    if (AI::goalPath) {
      engine::LogInfo("opponent has no shot worth playing; falls back to " + AI::goalPath->ToString());
    } else {
      engine::LogWarning("opponent sees no piece on the board; plays a soft shot down the board");
      auto path = std::make_shared<GoalPath>();
      path->SetSwingRandomPos();
      AI::goalPath = path;
      AI::force = Force{{0.0f, -1.0f, 0.0f}, kMinimumImpulse};
      return;
    }
  }
  ShotMemory::Remember(AI::balls, *AI::goalPath);
  AI::force = AI::goalPath->SetForce();
}

}  // namespace

PlanResult AIPlanner::PlanTurn(bool isOpening) {
  AI::TakeSnapshot();
  return PlanOnSnapshot(isOpening);
}

PlanResult AIPlanner::PlanOnSnapshot(bool isOpening) {
  (void)kResetRegistered;
  const auto start = std::chrono::steady_clock::now();
  AI::goalPath.reset();
  Decision::InitData();
  if (isOpening) {
    PlanOpening();
  } else {
    PlanTurnOnSnapshot();
  }

  PlanResult result;
  result.chosen = AI::goalPath;
  result.paths = AI::paths;
  result.force = AI::force;
  result.swingPosX = AI::goalPath ? AI::goalPath->SwingPosX() : 0.0f;
  result.angleOffset = AI::angleOffset;
  result.forceOffset = AI::forceOffset;
  result.planMicroseconds =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  Last() = result;
  return result;
}

const PlanResult& AIPlanner::LastPlan() { return Last(); }

engine::Vector2 AIPlanner::StrikeImpulse(const PlanResult& plan) {
  const float magnitude = std::clamp(plan.force.magnitude * plan.forceOffset, kMinimumImpulse, FullPower());
  return plan.force.dir.XY().Normalized() * magnitude;
}

EventArgs AIPlanner::SwingRequest(const PlanResult& plan, const PlanResult* secondBest) {
  if (!plan.chosen) {
    engine::LogError("opponent swing requested without a chosen shot; nothing to play");
    return EventArgs{};
  }
  if (plan.paths.empty()) return SwingSchedule::OpeningRequest(plan.force.dir);

  const GoalPath* runnerUp = nullptr;
  if (secondBest != nullptr && secondBest->chosen) {
    runnerUp = secondBest->chosen.get();
  } else {
    const auto it = std::find_if(plan.paths.begin(), plan.paths.end(),
                                 [&](const GoalPathPtr& path) { return path != plan.chosen; });
    if (it != plan.paths.end()) runnerUp = it->get();
  }
  return SwingSchedule::TurnRequest(*plan.chosen, plan.force, runnerUp);
}

}  // namespace AILogic
