#pragma once
// One opponent turn as a pure call: snapshot, propose, rank, choose, and the
// force, strike impulse and "AISwing" request that follow from the choice.
// AI::Openning() and AI::Thinking() wrap these for the match; tools and
// tests call them directly. The opponent always plays the top side
// (baseline y = 3.5); a caller planning for the bottom side mirrors the
// board before the snapshot.

#include <memory>
#include <vector>

#include "ai/GoalPath.h"
#include "core/EventArgs.h"
#include "core/Force.h"
#include "engine/base/Vector.h"

namespace AILogic {

// What one turn of the opponent decided.
struct PlanResult {
  std::shared_ptr<GoalPath> chosen;              // never null while a target is left (fallback)
  std::vector<std::shared_ptr<GoalPath>> paths;  // every proposal, in the ranked order
  Force force;                                   // unit direction and magnitude (before the strike clamp)
  float swingPosX = 0.0f;                        // the striker's x on the opponent's baseline (y = 3.5)
  float angleOffset = 0.0f;                      // this turn's aim error, degrees
  float forceOffset = 1.0f;                      // this turn's power factor (> 1)
  double planMicroseconds = 0.0;                 // wall time spent planning
};

class AIPlanner {
 public:
  // Snapshot the live board (GameLogic's lists) and plan a turn at AI::level;
  // isOpening = the opponent's break (full power). Fills AI's statics too.
  static PlanResult PlanTurn(bool isOpening);
  // The same on the snapshot already in AI (AI::SetSnapshot), for tools and
  // tests that build boards by hand.
  static PlanResult PlanOnSnapshot(bool isOpening);
  // The plan of the latest PlanTurn or PlanOnSnapshot (empty before any);
  // the match's playback reads the strike of the requested turn from it.
  static const PlanResult& LastPlan();
  // The impulse the striker receives for a plan: the same force and clamp
  // the table's playback uses.
  static engine::Vector2 StrikeImpulse(const PlanResult& plan);
  // The "AISwing" request for a plan (think time, feints, durations, angles,
  // powers). The feints show the runner-up: secondBest->chosen when given,
  // else plan.paths[1]; with neither there is no feint. An opening plan
  // (no path proposed) gets the break's request.
  static EventArgs SwingRequest(const PlanResult& plan, const PlanResult* secondBest);
};

}  // namespace AILogic
