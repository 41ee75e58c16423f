#include "ai/combo/Multiple.h"

#include "ai/AI.h"
#include "core/PathUtility.h"
#include "core/ShareClass.h"
#include "core/Tool.h"
#include "engine/base/Random.h"

namespace AILogic {

namespace {

// Two piece centres closer than this collide.
constexpr float kBlockingDistance = 0.56f;
// Striker and piece centres when they touch.
constexpr float kContactDistance = 0.65f;
// The striker's centre is planned a little beyond touching distance.
constexpr float kGhostOffset = 0.655f;

bool OnField(engine::Vector3 p) {
  return p.x >= ShareClass::CarromLimitXMin && p.x <= ShareClass::CarromLimitXMax &&
         p.y >= ShareClass::CarromLimitYMin && p.y <= ShareClass::CarromLimitYMax;
}

}  // namespace

float Multiple::SkipChance(int level) { return Tool::Remap(1.0f, 99.0f, 0.85f, 1.0f, static_cast<float>(level)); }

void Multiple::Think() {
  paths.clear();
  if (engine::GameRandom().Value() < SkipChance(AI::level)) return;
  SearchPath();
  MultipleSearch();
  OcclusionCulling();
  AI::paths.insert(AI::paths.end(), paths.begin(), paths.end());
  Clear();
}

void Multiple::SearchPath() {
  for (const HolePtr& hole : AI::holes) {
    for (const BallPtr& target : AI::blackBalls) {
      const engine::Vector3 spot = target->local + (target->local - hole->local).Normalized() * kBlockingDistance;
      // A struck piece could never reach a spot beyond the cushion.
      if (!OnField(spot)) continue;

      bool blocked = false;
      for (const BallPtr& other : AI::balls) {
        if (other == target) continue;
        if (engine::Vector3::Distance(other->local, spot) < kBlockingDistance ||
            Tool::ProjectFunc(hole->local, target->local, other->local) < kBlockingDistance) {
          blocked = true;
          break;
        }
      }
      if (blocked) continue;

      auto seed = std::make_shared<MultiplePath>(target, hole);
      seed->type = PathType::Multiple;
      paths.push_back(std::move(seed));
    }
  }
}

void Multiple::MultipleSearch() {
  std::vector<MultiplePathPtr> combinations;
  for (const MultiplePathPtr& seed : paths) {
    const BallPtr target = seed->GoalBall();
    const engine::Vector3 spot = seed->ContactSpot();
    for (const BallPtr& struck : AI::balls) {
      if (struck == target) continue;
      engine::Vector3 hitPos = struck->local + (struck->local - spot).Normalized() * kContactDistance;
      if (PathUtility::ForceLimit(hitPos, struck->local)) continue;

      // The struck piece's own run to the spot must be clear; the goal
      // piece's run was checked with the seed.
      bool blocked = false;
      for (const BallPtr& other : AI::balls) {
        if (other == struck || other == target) continue;
        if (engine::Vector3::Distance(other->local, spot) < kBlockingDistance ||
            Tool::ProjectFunc(struck->local, spot, other->local) < kBlockingDistance) {
          blocked = true;
          break;
        }
      }
      if (blocked) continue;

      auto combination = std::make_shared<MultiplePath>(*seed);
      combination->type = PathType::Multiple;
      combination->hitPos = hitPos;
      combination->Add(struck);
      combinations.push_back(std::move(combination));
    }
  }
  paths = std::move(combinations);
}

void Multiple::OcclusionCulling() {
  for (const MultiplePathPtr& path : paths) {
    // Measured at the uncorrected ghost position behind the struck piece,
    // as the striker arrives there on a full hit.
    const BallPtr struck = path->HitBall();
    const engine::Vector3 ghost =
        struck->local + (struck->local - path->LBOItem().local).Normalized() * kGhostOffset;
    for (const BallPtr& ball : AI::balls) {
      if (!CalculatedIntersection(ghost, *path, ball->local)) path->abandon = true;
    }
  }
}

}  // namespace AILogic
