#pragma once
// The opponent's "AISwing" request: when its hand moves, how long each
// motion takes, where it aims and how much power it shows, with the feints
// that make it look undecided. Key by key:
//   always     waitTime1 (think), duration3 (slide), angle2 (aim), waitTime4,
//              duration4 (power build-up), duration5 (aim turn, longer), force2
//   feint      x (the runner-up's striker x), duration1, waitTime2
//   feint aim  angle1, offset1, duration2, force1, waitTime3
// Angles are degrees from straight up the board, positive to the left.

#include <cstddef>

#include "ai/GoalPath.h"
#include "core/EventArgs.h"
#include "core/Force.h"
#include "engine/base/Vector.h"

namespace AILogic {

class SwingSchedule {
 public:
  SwingSchedule() = delete;

  // Feints only show an alternative when there is one, and only when the
  // chosen shot is doubtful: a slide below value 1, an aim below 0.75, each
  // on one draw in five (`draw` in [0, 1]).
  static bool FeintSlideAllowed(std::size_t pathCount, float chosenPv, float draw);
  static bool FeintAimAllowed(std::size_t pathCount, float chosenPv, float draw);

  // Angle((0, 1, 0), v) in degrees, negated when v.x > 0.
  static float SignedAngleFromUp(engine::Vector3 v);
  // The think curve at U(1.5, 3), with rare long hesitations added.
  static float ThinkTime();
  // The power shown for a path: its force over full power, within [0.5, 1].
  static float ShownPower(const GoalPath& path);

  // The break: no feints, full power shown.
  static EventArgs OpeningRequest(engine::Vector3 dir);
  // A turn's request for the chosen path and its force; runnerUp (null
  // when there is none) is what the feints show.
  static EventArgs TurnRequest(const GoalPath& chosen, const Force& force, const GoalPath* runnerUp);
};

}  // namespace AILogic
