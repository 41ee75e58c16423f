#pragma once
// One-cushion paths. The inherited `hole` is the mirror image of the pocket
// (so scoring, placement and force measure the unfolded path), `oriHole` the
// real pocket it stands for. Only the two subclasses are ever made.

#include <memory>
#include <string>

#include "ai/GoalPath.h"
#include "ai/cushion/Mirror.h"

namespace AILogic {

class MirrorPath : public GoalPath {
 public:
  Dir dir = Dir::Up;  // the cushion used
  HolePtr oriHole;    // the real pocket

  // The angle at the contact between the image pocket and the striker.
  float Angle() const override;
  // "Ball:{0}    Hole:{1}" with the piece's and the pocket image's index.
  std::string ToString() const override;

 protected:
  MirrorPath(BallPtr ball, HolePtr imageHole, HolePtr realHole);
};

// A bank shot: the striker drives an own piece into the cushion and on into
// the pocket.
class MirrorPathP : public MirrorPath {
 public:
  MirrorPathP(BallPtr ball, HolePtr imageHole, HolePtr realHole);
  float PvAngleCoe() const override { return 0.4f; }
};

// A kick shot: the striker comes off the cushion onto an own piece. Its
// hitBall is the piece's image, so the striker aims into the mirrored board.
class MirrorPathS : public MirrorPath {
 public:
  MirrorPathS(BallPtr ballImage, HolePtr imageHole, HolePtr realHole);
  float PvAngleCoe() const override { return 0.2f; }
};

using MirrorPathPtr = std::shared_ptr<MirrorPath>;

}  // namespace AILogic
