/*
 * Turns a one-cushion shot into a straight-line problem by reflecting pieces and pockets in a
 * cushion's mirror line. The piece and pocket lists feed the search, while the positions from
 * CheckHoles serve to test the striker's travel. One cushion needs the same mirrorSum for all
 * three, or targets and obstacles would belong to different mirror lines.
 */
#include "ai/cushion/Mirror.h"

#include "core/ShareClass.h"

namespace AILogic {

const char* DirName(Dir dir) {
  switch (dir) {
    case Dir::Up: return "Up";
    case Dir::Down: return "Down";
    case Dir::Left: return "Left";
    case Dir::Right: return "Right";
  }
  return "Unknown";
}

// With the sum 9.69, Up takes y = 3 to 6.69 and Down takes y = -3 to -6.69; applying it twice
// gives the point back.
engine::Vector3 Mirror::Reflect(Dir dir, engine::Vector3 p, float mirrorSum) {
  switch (dir) {
    case Dir::Up: return {p.x, mirrorSum - p.y, p.z};
    case Dir::Down: return {p.x, -mirrorSum - p.y, p.z};
    case Dir::Left: return {-mirrorSum - p.x, p.y, p.z};
    case Dir::Right: return {mirrorSum - p.x, p.y, p.z};
  }
  return p;
}

bool Mirror::PieceGetsImage(Dir dir, engine::Vector3 local) {
  switch (dir) {
    case Dir::Up: return local.y <= kImageLimit;
    case Dir::Down: return local.y >= -kImageLimit;
    case Dir::Left: return local.x >= -kImageLimit;
    case Dir::Right: return local.x <= kImageLimit;
  }
  return false;
}

bool Mirror::PocketGetsImage(Dir dir, engine::Vector3 local) {
  switch (dir) {
    case Dir::Up: return local.y <= 0.0f;
    case Dir::Down: return local.y >= 0.0f;
    case Dir::Left: return local.x >= 0.0f;
    case Dir::Right: return local.x <= 0.0f;
  }
  return false;
}

BallPtr Mirror::ImageOf(const Ball& ball, Dir dir, float mirrorSum) {
  const engine::Vector3 local = Reflect(dir, ball.local, mirrorSum);
  // The negated index ties an image to its piece: the searches compare with -index to leave the
  // pair out of their blocking test.
  return std::make_shared<Ball>(local + ShareClass::BoardOffset, local, ball.type, -ball.index);
}

HolePtr Mirror::ImageOf(const Hole& hole, Dir dir, float mirrorSum) {
  const engine::Vector3 local = Reflect(dir, hole.local, mirrorSum);
  return std::make_shared<Hole>(local + ShareClass::BoardOffset, local, hole.index);
}

std::vector<BallPtr> Mirror::MirrorBalls(const std::vector<BallPtr>& balls, Dir dir, float mirrorSum) {
  std::vector<BallPtr> result = balls;
  // Walks the input, not result, so no image is mirrored again and growing result cannot
  // invalidate the loop.
  for (const BallPtr& ball : balls) {
    if (PieceGetsImage(dir, ball->local)) result.push_back(ImageOf(*ball, dir, mirrorSum));
  }
  return result;
}

std::vector<HolePair> Mirror::MirrorHoles(const std::vector<HolePtr>& holes, Dir dir, float mirrorSum) {
  std::vector<HolePair> result;
  for (const HolePtr& hole : holes) {
    if (PocketGetsImage(dir, hole->local)) result.push_back(HolePair{ImageOf(*hole, dir, mirrorSum), hole});
  }
  return result;
}

// Takes in the pockets PocketGetsImage turns down as well: those beside the cushion are no
// targets, yet the striker could still run over them.
std::vector<engine::Vector3> Mirror::CheckHoles(Dir dir, float mirrorSum) {
  std::vector<engine::Vector3> result(ShareClass::HolesPos.begin(), ShareClass::HolesPos.end());
  for (const engine::Vector3& pocket : ShareClass::HolesPos) result.push_back(Reflect(dir, pocket, mirrorSum));
  return result;
}

}  // namespace AILogic
