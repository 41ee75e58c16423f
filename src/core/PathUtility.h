#pragma once
// The opponent's check of a planned striker contact position.

#include "engine/base/Vector.h"

namespace AILogic {

class PathUtility {
 public:
  PathUtility() = delete;

  // hitPos is where the striker's centre would be when it touches the piece
  // at ballPos. Returns true when that position is unreachable (rejected).
  // A position that overlaps a cushion by up to 30 degrees of the contact
  // circle is accepted and turned about the piece, towards the board's
  // interior, by half that angle; hitPos then holds the corrected position.
  static bool ForceLimit(engine::Vector3& hitPos, engine::Vector3 ballPos);
};

}  // namespace AILogic
