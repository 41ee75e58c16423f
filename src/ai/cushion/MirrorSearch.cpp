/*
 * Runs one turn of a cushion generator from the gate to AI::paths. Each cushion's finds go from
 * basePaths through a temporary list into paths, so results add up over the four cushions while
 * basePaths is refilled. Flaws are handled in two ways: an overlapped contact only marks the path
 * abandoned, whereas a pocket too near the striker's travel removes it.
 */
#include "ai/cushion/MirrorSearch.h"

#include "ai/AI.h"
#include "core/Tool.h"

namespace AILogic {

namespace {

// The striker always starts from the opponent's baseline.
constexpr float kBaselineY = 3.5f;
// Where HoleCheck takes the contact: the search's plain contact distance.
constexpr float kCheckContactDistance = 0.65f;

}  // namespace

void MirrorSearch::Think() {
  if (GateClosed()) return;
  for (Dir cushion : kCushionOrder) MirrorCushion(cushion);
  FinishPaths();
  AI::paths.insert(AI::paths.end(), paths.begin(), paths.end());
  Clear();
}

void MirrorSearch::MirrorCushion(Dir cushion) {
  // Must be set before SearchPath, which reads dir for its limits and copies it into each path.
  dir = cushion;
  const float sum = MirrorSum();
  const std::vector<BallPtr> mirrorBalls = Mirror::MirrorBalls(AI::balls, cushion, sum);
  const std::vector<HolePair> mirrorHoles = Mirror::MirrorHoles(AI::holes, cushion, sum);
  SearchPath(mirrorHoles, mirrorBalls);
  std::vector<MirrorPathPtr> tempPaths = OcclusionCulling(mirrorBalls);
  HoleCheck(tempPaths, Mirror::CheckHoles(cushion, sum));
  paths.insert(paths.end(), tempPaths.begin(), tempPaths.end());
}

std::vector<MirrorPathPtr> MirrorSearch::OcclusionCulling(const std::vector<BallPtr>& mirrorBalls) const {
  // Copies pointers only, so the changes to swing and abandon below also show in the paths
  // basePaths holds.
  std::vector<MirrorPathPtr> tempPaths = basePaths;
  const float distance = ContactDistance();
  for (const MirrorPathPtr& path : tempPaths) {
    const BallPtr hitBall = path->HitBall();
    const engine::Vector3 contact =
        hitBall->local + (hitBall->local - path->LBOItem().local).Normalized() * distance;
    for (const BallPtr& piece : mirrorBalls) {
      if (piece == hitBall) {
        // Its own piece sits at exactly the contact distance, which float
        // rounding can put a hair inside the overlap test; it only shadows.
        engine::Vector3 leftInter;
        engine::Vector3 rightInter;
        SubtractShadow(contact, path->swing, piece->local, leftInter, rightInter);
        continue;
      }
      if (!CalculatedIntersection(contact, *path, piece->local)) path->abandon = true;
    }
  }
  return tempPaths;
}

void MirrorSearch::HoleCheck(std::vector<MirrorPathPtr>& tempPaths, const std::vector<engine::Vector3>& checkHoles) {
  for (auto it = tempPaths.begin(); it != tempPaths.end();) {
    MirrorPath& path = **it;
    // Has to come before SwingPosX is read, as the travel tested below starts from that x.
    path.SetSwingPos();
    const engine::Vector3 striker{path.SwingPosX(), kBaselineY, 0.0f};
    const BallPtr hitBall = path.HitBall();
    const engine::Vector3 contact =
        hitBall->local + (hitBall->local - path.hole->local).Normalized() * kCheckContactDistance;
    bool overPocket = false;
    for (const engine::Vector3& pocket : checkHoles) {
      // The test is strict: a pocket 0.69 from the striker's line drops the path, one at 0.71 does
      // not.
      if (Tool::ProjectFunc(striker, contact, pocket) < kPocketClearance) {
        overPocket = true;
        break;
      }
    }
    // erase already returns the following path, so only a kept path steps on.
    it = overPocket ? tempPaths.erase(it) : it + 1;
  }
}

// Empties this search's own lists; the shared pointers copied into AI::paths keep those paths
// alive.
void MirrorSearch::Clear() {
  basePaths.clear();
  paths.clear();
}

}  // namespace AILogic
