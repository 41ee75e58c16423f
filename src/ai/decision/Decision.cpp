#include "ai/decision/Decision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ai/AI.h"
#include "core/ShareClass.h"
#include "core/Tool.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace AILogic {

namespace {

constexpr float kStrikerContactDistance = 0.65f;  // striker centre to piece centre at contact
constexpr float kRebounLineWidth = 0.7f;          // a rebound line this close to a pocket drops the striker
constexpr float kBlockDistance = 0.56f;           // a piece this close to the rebound line stops the striker
constexpr float kBoardMirror = 9.45f;             // twice the cushion's distance, for the pocket images

float SortKey(const GoalPath& path) { return std::isnan(path.pv) ? -INFINITY : path.pv; }

}  // namespace

float Decision::DrawAngleOffset(int level) {
  const float l = static_cast<float>(level);
  auto& random = engine::GameRandom();
  if (level < 4) {
    const float size = random.Range(0.08f - 0.02f * l, 0.12f - 0.001f * l) * 10.0f;
    return random.Value() < 0.5f ? size : -size;
  }
  const float bound = 0.1f - 0.001f * l;
  return random.Range(-bound, bound) * 10.0f;
}

float Decision::DrawForceOffset(int level) {
  return 1.0f + engine::GameRandom().Range(0.05f, 0.5f - 0.005f * static_cast<float>(level));
}

float Decision::FoulReach(int level) { return Tool::RemapLimit(1.0f, 40.0f, 0.0f, 3.0f, static_cast<float>(level)); }

void Decision::InitData() {
  AI::paths.clear();
  AI::angleOffset = DrawAngleOffset(AI::level);
  AI::forceOffset = DrawForceOffset(AI::level);
}

std::vector<engine::Vector3> Decision::PocketPoints() {
  std::vector<engine::Vector3> points(ShareClass::HolesPos.begin(), ShareClass::HolesPos.end());
  for (const engine::Vector3& p : ShareClass::HolesPos) {
    points.push_back({p.x, kBoardMirror - p.y, 0.0f});
    points.push_back({p.x, -kBoardMirror - p.y, 0.0f});
    points.push_back({-kBoardMirror - p.x, p.y, 0.0f});
    points.push_back({kBoardMirror - p.x, p.y, 0.0f});
  }
  return points;
}

void Decision::TrajectoryPrediction() {
  const float reach = FoulReach(AI::level);
  if (reach <= 0.0f) return;
  const std::vector<engine::Vector3> pocketPoints = PocketPoints();
  for (const GoalPathPtr& path : AI::paths) {
    if (path->abandon) continue;
    const BallPtr hitBall = path->HitBall();
    if (!hitBall) continue;
    const engine::Vector3 n = (hitBall->local - path->LBOItem().local).Normalized();
    const engine::Vector3 rebound = engine::Vector3::Reflect(hitBall->local - path->StrikerLocal(), n);
    const engine::Vector3 p2 = hitBall->local + n * kStrikerContactDistance;

    const engine::Vector3* pocket = nullptr;
    for (const engine::Vector3& p1 : pocketPoints) {
      const engine::Vector3 toPocket = p1 - p2;
      const float distance = toPocket.Magnitude();
      if (distance > reach) continue;
      const float angle = engine::Vector3::Angle(toPocket, rebound);
      if (angle > 90.0f) continue;
      if (distance * std::sin(angle * std::numbers::pi_v<float> / 180.0f) < kRebounLineWidth) {
        pocket = &p1;
        break;
      }
    }
    if (pocket == nullptr) continue;
    // Only the first pocket in reach is weighed: a piece in the way saves the
    // path even when another pocket lies open further along the list.
    const bool blocked = std::any_of(AI::balls.begin(), AI::balls.end(), [&](const BallPtr& ball) {
      return ball != hitBall && Tool::ProjectFunc(*pocket, p2, ball->local) < kBlockDistance;
    });
    if (!blocked) path->abandon = true;
  }
}

bool Decision::IsQueenPath(const GoalPath& path) {
  if (path.type == PathType::Queen) return true;
  const BallPtr goal = path.GoalBall();
  return goal && goal->type == BallType::Queen;
}

void Decision::EvaluateQueen(GoalPath& queenPath) {
  if (ShareClass::IsCarrom()) {
    if (AI::blackBalls.size() < 3) {
      queenPath.pv += 1000.0f;
    } else {
      // Leading makes the queen worth more; trailing by two makes it
      // worthless and by more makes it a shot to avoid.
      queenPath.pv *= Tool::Remap(-4.0f, 4.0f, -1.0f, 3.0f, static_cast<float>(ShareClass::Gap));
    }
  } else if (ShareClass::IsFreestyle()) {
    if (AI::balls.size() < 3) {
      queenPath.pv += 1000.0f;
    } else {
      queenPath.pv *= queenPath.pv < 100.0f ? 1.1f : 1.25f;
    }
  }
}

int Decision::ComparePaths(const GoalPath& a, const GoalPath& b) {
  const double difference = (static_cast<double>(SortKey(b)) - static_cast<double>(SortKey(a))) * 1000.0;
  if (std::isnan(difference)) return 0;
  return static_cast<int>(std::clamp(std::trunc(difference), -1e9, 1e9));
}

void Decision::SortPaths(std::vector<GoalPathPtr>& paths) {
  // The truncated comparison is not a strict weak ordering (0.8, 0.8006 and
  // 0.8012 are not transitive), so the sort runs on the exact value, which
  // never puts a pair in an order that comparison forbids.
  std::stable_sort(paths.begin(), paths.end(),
                   [](const GoalPathPtr& a, const GoalPathPtr& b) { return SortKey(*a) > SortKey(*b); });
}

void Decision::Evaluate() {
  if (AI::paths.empty()) return;
  for (const GoalPathPtr& path : AI::paths) {
    if (path->abandon || path->swing.lines.empty()) continue;
    path->SetSwingPos();
    path->Evaluate();
    path->pv *= path->PvAngleCoe();
  }
  for (const GoalPathPtr& path : AI::paths) {
    if (IsQueenPath(*path)) EvaluateQueen(*path);
  }
  SortPaths(AI::paths);
  const GoalPathPtr& best = AI::paths.front();
  if (best->pv > 0.0f) {
    AI::goalPath = best;
    engine::LogInfo("opponent chose " + best->ToString() + " worth " + std::to_string(best->pv));
  }
}

}  // namespace AILogic
