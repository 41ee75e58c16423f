#pragma once
// Where a striker may stand on a baseline, on plain positions (board-local)
// so the rules can be checked without a table. A piece blocks the baseline
// where a striker centred there would overlap it: the chord of the circle of
// radius 0.65 (striker plus piece radius) around the piece. The segment a
// piece is tested against reaches 5 units past each baseline end, so pieces
// just outside the ends still count.
//
// ShotInput::SwingRevise and GameManagerBase::InitTempSwing apply these to
// the table's pieces.

#include <cstddef>
#include <vector>

#include "engine/base/Vector.h"
#include "game/shot/Swing.h"

class BaselineGeometry {
 public:
  BaselineGeometry() = delete;

  static constexpr float kClearance = 0.65f;  // striker radius 0.37 + piece radius 0.28
  static constexpr float kExtension = 5.0f;   // past each baseline end

  // Distance from p to the horizontal segment at height y from segLeft to segRight.
  static float DistanceToSegment(engine::Vector2 p, float y, float segLeft, float segRight);
  // The x range of the segment the piece keeps a striker from, clipped to the segment.
  static Line BlockedInterval(engine::Vector2 p, float y, float segLeft, float segRight);

  // The nearest free point of the baseline from left to right for a wanted
  // striker position: unchanged when it overlaps no piece or no piece blocks
  // the baseline; x = 0 when nothing on the baseline is free.
  static engine::Vector3 Revise(const std::vector<engine::Vector3>& pieces, engine::Vector3 left, engine::Vector3 right,
                                engine::Vector3 cuePos);

  // Indices of the pieces that must leave the segment from segLeft to
  // segRight (already extended by the caller) so that some point of the
  // baseline is free: `reset` (pieces already leaving) plus, one at a time,
  // the blocker nearest the centre line (the earliest on ties).
  static std::vector<std::size_t> PiecesToClear(const std::vector<engine::Vector3>& pieces,
                                                std::vector<std::size_t> reset, engine::Vector3 segLeft,
                                                engine::Vector3 segRight);
};
