#pragma once
// A path aimed at a piece rather than at a pocket: the striker hits `item`
// (a copy of the piece's position) to move or spread pieces. The spread
// shots derive from it; its value is a flat 0.5, weighted 0.4.

#include "ai/GoalPath.h"

namespace AILogic {

class ScatterPath : public GoalPath {
 public:
  Item item;  // the target item: the piece's local, world = local + BoardOffset

  explicit ScatterPath(BallPtr ball);

  Item LBOItem() const override { return item; }
  float PvAngleCoe() const override { return 0.4f; }
  void Evaluate() override { pv = 0.5f; }
  // There and back: twice the striker's travel to hitPos.
  float TotalDistance() const override;
};

}  // namespace AILogic
