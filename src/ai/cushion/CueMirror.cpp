/*
 * Proposes kick shots by searching among images: the target piece, the pocket and the contact
 * between them are all mirrored, while the striker stays on the real board. SearchPath fills
 * basePaths for the cushion in dir, and MirrorSearch culls them. FinishPaths runs last, once all
 * four cushions are done, and places each striker before its slope is tested.
 */
#include "ai/cushion/CueMirror.h"

#include <cmath>
#include <memory>

#include "ai/AI.h"
#include "core/ShareClass.h"
#include "core/Tool.h"
#include "engine/base/Random.h"

namespace AILogic {

namespace {

constexpr float kBaselineY = 3.5f;

// Off the cushions Up and Down the contact must lie within the striker's
// field across the board, off Left and Right along it. The limits are the
// ones ShareClass keeps (they follow the board's offset once a table sets it).
bool OutsideStrikerField(Dir dir, engine::Vector3 hitPos) {
  // Reflection in Up or Down leaves x as it is, so the mirrored contact can be held against the
  // real limits on that axis; Left and Right leave y.
  if (dir == Dir::Up || dir == Dir::Down) {
    return hitPos.x < ShareClass::StrikerLimitXMin || hitPos.x > ShareClass::StrikerLimitXMax;
  }
  return hitPos.y < ShareClass::StrikerLimitYMin || hitPos.y > ShareClass::StrikerLimitYMax;
}

}  // namespace

bool CueMirror::GateClosedFor(float u, int pledgeIndex) {
  // At index 50 the threshold is 0.9975, so about one turn in 400 passes.
  return u < Tool::Remap(1.0f, 99.0f, 1.0f, 0.995f, static_cast<float>(pledgeIndex));
}

bool CueMirror::TooSteepOrFlat(engine::Vector3 hitPos, float strikerX) {
  const float dx = hitPos.x - strikerX;
  // Equal x would divide by zero in the slope.
  if (dx == 0.0f) return true;
  // A contact at y = 9 is a rise of 5.5: with 1 sideways the slope is 5.5 and passes, with 0.5 it
  // is 11 and fails.
  const float slope = std::fabs((hitPos.y - kBaselineY) / dx);
  return slope > kMaxSlope || slope < kMinSlope;
}

bool CueMirror::GateClosed() const {
  return GateClosedFor(engine::GameRandom().Range(0.0f, 1.0f), ShareClass::pledgeIndex);
}

void CueMirror::SearchPath(const std::vector<HolePair>& mirrorHoles, const std::vector<BallPtr>& mirrorBalls) {
  basePaths.clear();
  for (const HolePair& pair : mirrorHoles) {
    const engine::Vector3 pocket = pair.hole->local;
    for (const BallPtr& target : mirrorBalls) {
      if (target->index >= 0 || target->type != BallType::Black) continue;

      const engine::Vector3 hitPos = target->local + (target->local - pocket).Normalized() * kContactDistance;
      if (OutsideStrikerField(dir, hitPos)) continue;

      bool blocked = false;
      for (const BallPtr& other : mirrorBalls) {
        if (other->index == target->index || other->index == -target->index) continue;
        if ((other->local - hitPos).Magnitude() < kBlockDistance ||
            Tool::ProjectFunc(pocket, target->local, other->local) < kBlockDistance) {
          blocked = true;
          break;
        }
      }
      if (blocked) continue;

      auto path = std::make_shared<MirrorPathS>(target, pair.hole, pair.ori);
      path->dir = dir;
      path->hitPos = hitPos;
      basePaths.push_back(path);
    }
  }
}

void CueMirror::FinishPaths() {
  for (const MirrorPathPtr& path : paths) {
    path->SetSwingPos();
    if (TooSteepOrFlat(path->hitPos, path->SwingPosX())) path->abandon = true;
  }
}

}  // namespace AILogic
