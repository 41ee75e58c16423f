#pragma once
// A direct shot: the striker drives one own piece straight into a pocket.

#include "ai/GoalPath.h"

namespace AILogic {

class StraightPath : public GoalPath {
 public:
  StraightPath(BallPtr ball, HolePtr targetHole);

  std::string ToString() const override;
  float PvAngleCoe() const override { return 1.0f; }
  // The shared scoring, but no value for a line the striker cannot play.
  void Evaluate() override;

  // Whether the striker, sent from its baseline spot towards hitPos, really
  // strikes the piece there. The contact position lies a little beyond
  // touching distance, so once the cut nears a right angle the striker's
  // line passes the piece by, or only brushes it: the piece stays where it
  // was and the same shot would be chosen again next turn.
  bool StrikerMeetsPiece() const;
};

}  // namespace AILogic
