#include "ai/Straight.h"

#include "ai/AI.h"
#include "core/PathUtility.h"
#include "core/Tool.h"

namespace AILogic {

namespace {

// The striker's centre is planned a little beyond touching distance.
constexpr float kGhostOffset = 0.655f;
// Two piece centres closer than this collide.
constexpr float kBlockingDistance = 0.56f;

}  // namespace

void Straight::Think() {
  paths.clear();
  SearchPath();
  OcclusionCulling();
  AI::paths.insert(AI::paths.end(), paths.begin(), paths.end());
  paths.clear();
}

void Straight::SearchPath() {
  for (const HolePtr& hole : AI::holes) {
    for (const BallPtr& target : AI::blackBalls) {
      const engine::Vector3 n = (target->local - hole->local).Normalized();
      engine::Vector3 hitPos = target->local + n * kGhostOffset;
      if (PathUtility::ForceLimit(hitPos, target->local)) continue;

      bool blocked = false;
      for (const BallPtr& other : AI::balls) {
        if (other == target) continue;
        if (engine::Vector3::Distance(other->local, hitPos) < kBlockingDistance ||
            Tool::ProjectFunc(hole->local, target->local, other->local) < kBlockingDistance) {
          blocked = true;
          break;
        }
      }
      if (blocked) continue;

      auto path = std::make_shared<StraightPath>(target, hole);
      path->type = PathType::Straight;
      path->hitPos = hitPos;
      paths.push_back(std::move(path));
    }
  }
}

void Straight::OcclusionCulling() {
  // Every piece, the path's own target included: travel through the target
  // before reaching the contact is as impossible as through any other.
  for (const std::shared_ptr<StraightPath>& path : paths) {
    for (const BallPtr& ball : AI::balls) {
      if (!CalculatedIntersection(path->hitPos, *path, ball->local)) path->abandon = true;
    }
  }
}

}  // namespace AILogic
