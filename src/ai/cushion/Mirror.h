#pragma once
// The mirror method for one-cushion shots: the far side of a cushion is
// replaced by a reflected copy of the board, so a path that bounces once
// becomes a straight line to an image. This file holds the cushions and the
// images of pieces and pockets; the two cushion generators build on it.

#include <array>
#include <vector>

#include "ai/Ball.h"
#include "ai/Hole.h"
#include "ai/HolePair.h"
#include "engine/base/Vector.h"

namespace AILogic {

// The cushion a shot uses. Up is the one behind the opponent's baseline.
enum class Dir { Up = 0, Down = 1, Left = 2, Right = 3 };

// The generators work through the cushions in this order; it decides which of
// two equal-valued paths comes first.
inline constexpr std::array<Dir, 4> kCushionOrder = {Dir::Up, Dir::Down, Dir::Left, Dir::Right};

const char* DirName(Dir dir);

class Mirror {
 public:
  Mirror() = delete;

  // A piece's centre stops at 4.845 from the board's centre, so a piece
  // bouncing off a cushion is mirrored in that line (twice it is the sum).
  static constexpr float kBankMirrorSum = 9.69f;
  // The striker's centre stops at 4.725: a striker off a cushion mirrors there.
  static constexpr float kKickMirrorSum = 9.45f;

  // Pieces within this distance of the centre, on the cushion's axis, get an
  // image; those nearer the cushion would bounce unpredictably.
  static constexpr float kImageLimit = 4.0f;

  // p reflected in the cushion's mirror line, whose double is `mirrorSum`;
  // the other coordinates are kept.
  static engine::Vector3 Reflect(Dir dir, engine::Vector3 p, float mirrorSum);

  // Whether a piece at this board-local position is far enough from the
  // cushion to be mirrored in it (Up: y ≤ 4, Down: y ≥ -4, Left: x ≥ -4,
  // Right: x ≤ 4). Bank shots skip the other pieces as targets, too.
  static bool PieceGetsImage(Dir dir, engine::Vector3 local);
  // Whether a pocket lies on the half of the board away from the cushion
  // (Up: y ≤ 0 ...): only those can be reached by a ball off that cushion.
  static bool PocketGetsImage(Dir dir, engine::Vector3 local);

  // The image of a piece: same type, negated index, mirrored local position
  // and the world position that follows from the board's offset.
  static BallPtr ImageOf(const Ball& ball, Dir dir, float mirrorSum);
  // The image of a pocket, keeping the pocket's index.
  static HolePtr ImageOf(const Hole& hole, Dir dir, float mirrorSum);

  // The snapshot's pieces (the same objects) followed by the images of those
  // that get one, in the snapshot's order.
  static std::vector<BallPtr> MirrorBalls(const std::vector<BallPtr>& balls, Dir dir, float mirrorSum);
  // One pair per pocket that gets an image, in the snapshot's order.
  static std::vector<HolePair> MirrorHoles(const std::vector<HolePtr>& holes, Dir dir, float mirrorSum);
  // The four pocket centres of the board followed by the image of each of
  // them (all four): what the striker must keep clear of on its way.
  static std::vector<engine::Vector3> CheckHoles(Dir dir, float mirrorSum);
};

}  // namespace AILogic
