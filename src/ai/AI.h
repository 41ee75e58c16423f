#pragma once
// The computer opponent's process-wide record: the board snapshot its path
// generators plan on, the paths of the current turn and the shot chosen.
//
// This holds what the generators read today. The turn's decision and the
// shot's playback (scoring and ranking, foul prediction, feints and timing,
// the opponent's identity) extend this class; keep the fields here as the
// generators reach them. engine::ResetProcessState() puts every field back
// to its start value.

#include <vector>

#include "ai/Ball.h"
#include "ai/GoalPath.h"
#include "ai/Hole.h"
#include "core/Force.h"

namespace AILogic {

class AI {
 public:
  AI() = delete;

  // --- the board snapshot, rebuilt at the start of every opponent turn
  static std::vector<BallPtr> balls;       // every piece of the table's list, in its order
  static std::vector<BallPtr> blackBalls;  // the opponent's targets (every piece in Freestyle)
  static std::vector<BallPtr> whiteBalls;  // the other side's pieces (every piece in Freestyle)
  static std::vector<HolePtr> holes;       // the pockets, in the table's order

  // --- this turn
  static std::vector<GoalPathPtr> paths;  // every path proposed
  static GoalPathPtr goalPath;            // the chosen one; null until chosen
  static Force force;                     // the shot to play
  static float angleOffset;               // aim error in degrees

  // --- the opponent
  static int level;    // 1..99 once matched; 0 before
  static int striker;  // catalogue index of its striker

  // Copies GameLogic's live pieces and pockets into the snapshot, then
  // rebuilds GoalPath::swingTemplate.
  static void TakeSnapshot();
  // The same from pieces and pockets given: balls and holes as they are,
  // blackBalls and whiteBalls by the rule set of ShareClass::mode, and the
  // template. Tests and tools build boards with it.
  static void SetSnapshot(std::vector<BallPtr> snapshotBalls, std::vector<HolePtr> snapshotHoles);
  // The four pockets of the board (ShareClass::HolesPos), indices 0..3.
  static std::vector<HolePtr> BoardHoles();

  // Start values (also run by engine::ResetProcessState()).
  static void Reset();
};

}  // namespace AILogic
