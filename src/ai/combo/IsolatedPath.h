#pragma once
// A push for a lonely own piece: the striker stands at one end of its free
// baseline range and hits a point inside the piece, offset from its centre
// along one axis, to nudge it into the open. The generator places the
// striker and sets the approach `angle`; the value is that angle over 145.

#include "ai/ScatterPath.h"

namespace AILogic {

class IsolatedPath : public ScatterPath {
 public:
  // Weight of every isolated path this turn: rewritten by each isolated
  // search (1.25 when the own lonely pieces clearly outnumber the other
  // side's, else 0.4). Process-wide; engine::ResetProcessState() puts it
  // back to 0.4.
  static float _pvAngleCoe;
  static constexpr float kDefaultPvAngleCoe = 0.4f;

  float angle = 0.0f;  // approach angle in degrees, set by the generator

  explicit IsolatedPath(BallPtr ball);

  float PvAngleCoe() const override { return _pvAngleCoe; }
  float Angle() const override { return angle; }
  void Evaluate() override;
  // The generator already placed the striker at an end of its range.
  using GoalPath::SetSwingPos;
  void SetSwingPos() override {}
  // Straight at hitPos with 70 % of the opponent's full power and no aim error.
  Force SetForce() override;
};

}  // namespace AILogic
