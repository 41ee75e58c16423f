#pragma once
// Base of every path generator (Straight, Multiple, CueMirror, CarromMirror,
// Scatter). A generator's Think() appends its paths to AI::paths; its own
// lists live only during Think().

#include "ai/GoalPath.h"
#include "engine/base/Vector.h"
#include "game/shot/Swing.h"

namespace AILogic {

class Search {
 public:
  // Ends of the opponent's baseline, copied at construction.
  engine::Vector3 pLeft;
  engine::Vector3 pRight;

  Search();
  virtual ~Search() = default;

  virtual void Think() = 0;

  // Blocker shadow of the piece at ballPos for a striker travelling from the
  // baseline to hitPos. False when the piece overlaps hitPos itself (the
  // contact is impossible; nothing is subtracted). Otherwise subtracts from
  // path.swing the baseline stretch [leftInter.x, rightInter.x] from which
  // the travel would hit the piece, and returns true. A piece that cannot
  // reach any travel line leaves leftInter/rightInter at the baseline ends
  // and subtracts nothing.
  bool CalculatedIntersection(engine::Vector3 hitPos, GoalPath& path, engine::Vector3 ballPos,
                              engine::Vector3& leftInter, engine::Vector3& rightInter) const;
  bool CalculatedIntersection(engine::Vector3 hitPos, GoalPath& path, engine::Vector3 ballPos) const;

  // The same shadow without the overlap rejection, on any swing: for
  // searches that place a striker against a piece they know is touched.
  void SubtractShadow(engine::Vector3 hitPos, Swing& swing, engine::Vector3 ballPos, engine::Vector3& leftInter,
                      engine::Vector3& rightInter) const;
};

}  // namespace AILogic
