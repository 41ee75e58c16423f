/*
 * Proposes bank shots on the unfolded board, pairing each pocket image with each own piece.
 * MirrorSearch sets dir, calls SearchPath once per cushion and then shadows and filters what it
 * leaves in basePaths. The random gate is drawn once per turn, ahead of all four cushions.
 */
#include "ai/cushion/CarromMirror.h"

#include <memory>

#include "ai/AI.h"
#include "core/PathUtility.h"
#include "core/Tool.h"
#include "engine/base/Random.h"

namespace AILogic {

bool CarromMirror::GateClosedFor(float u, int level) {
  // Linear between the two ends: at level 50 the threshold is 0.5, so about half the turns pass.
  return u < Tool::Remap(1.0f, 99.0f, 0.8f, 0.2f, static_cast<float>(level));
}

bool CarromMirror::GateClosed() const { return GateClosedFor(engine::GameRandom().Range(0.0f, 1.0f), AI::level); }

void CarromMirror::SearchPath(const std::vector<HolePair>& mirrorHoles, const std::vector<BallPtr>& mirrorBalls) {
  basePaths.clear();
  for (const HolePair& pair : mirrorHoles) {
    const engine::Vector3 pocket = pair.hole->local;
    for (const BallPtr& target : AI::blackBalls) {
      // A piece nearer the cushion than the image limit would meet the
      // cushion at once; it gets no image either.
      if (!Mirror::PieceGetsImage(dir, target->local)) continue;

      engine::Vector3 hitPos = target->local + (target->local - pocket).Normalized() * kContactDistance;
      if (PathUtility::ForceLimit(hitPos, target->local)) continue;

      bool blocked = false;
      for (const BallPtr& other : mirrorBalls) {
        // On the unfolded line a piece meeting the cushion nearly square runs over its own image;
        // without this skip it would block its own shot.
        if (other->index == target->index || other->index == -target->index) continue;
        if ((other->local - hitPos).Magnitude() < kBlockDistance ||
            Tool::ProjectFunc(pocket, target->local, other->local) < kBlockDistance) {
          blocked = true;
          break;
        }
      }
      if (blocked) continue;

      auto path = std::make_shared<MirrorPathP>(target, pair.hole, pair.ori);
      path->dir = dir;
      path->hitPos = hitPos;
      basePaths.push_back(path);
    }
  }
}

}  // namespace AILogic
