#include "ai/cushion/MirrorPath.h"

#include <utility>

namespace AILogic {

MirrorPath::MirrorPath(BallPtr ball, HolePtr imageHole, HolePtr realHole)
    : GoalPath(std::move(imageHole), ball, ball), oriHole(std::move(realHole)) {}

float MirrorPath::Angle() const {
  // Every generator gives a cushion path its pocket image; an empty one
  // would be a programming error that the zero angle leaves unplayable.
  if (!hole) return 0.0f;
  return engine::Vector3::Angle(hole->local - hitPos, StrikerLocal() - hitPos);
}

std::string MirrorPath::ToString() const {
  const BallPtr ball = HitBall();
  return "Ball:" + std::to_string(ball ? ball->index : 0) + "    Hole:" + std::to_string(hole ? hole->index : 0);
}

MirrorPathP::MirrorPathP(BallPtr ball, HolePtr imageHole, HolePtr realHole)
    : MirrorPath(std::move(ball), std::move(imageHole), std::move(realHole)) {
  type = PathType::CarromMirror;
}

MirrorPathS::MirrorPathS(BallPtr ballImage, HolePtr imageHole, HolePtr realHole)
    : MirrorPath(std::move(ballImage), std::move(imageHole), std::move(realHole)) {
  type = PathType::CueMirror;
}

}  // namespace AILogic
