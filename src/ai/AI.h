#pragma once
// The computer opponent's process-wide record: the board snapshot its path
// generators plan on, the paths of the current turn and the shot chosen.
//
// The statics (snapshot, turn, identity) live in ai_core so that every
// generator reaches them; the one instance that holds the generators and
// the turn routines (Instance, Openning, Thinking) live in ai_decision,
// which links every generator. engine::ResetProcessState() puts every
// static back to its start value.

#include <memory>
#include <string>
#include <vector>

#include "ai/Ball.h"
#include "ai/GoalPath.h"
#include "ai/Hole.h"
#include "core/Force.h"
#include "engine/routine/Routine.h"

namespace AILogic {

class Straight;
class CueMirror;
class CarromMirror;
class Multiple;
class Scatter;

class AI {
 public:
  // The one opponent, made on first use (ai_decision).
  static AI& Instance();
  ~AI();
  AI(const AI&) = delete;
  AI& operator=(const AI&) = delete;

  // --- the generators, in the order a turn runs them (scatter last)
  std::unique_ptr<Straight> straight;
  std::unique_ptr<CueMirror> cueMirror;
  std::unique_ptr<CarromMirror> carromMirror;
  std::unique_ptr<Multiple> multiple;
  std::unique_ptr<Scatter> scatter;

  // The opponent's break and its later turns, started by the match
  // controller: each plans, requests the playback with "AISwing" in its
  // first step, then waits 0.1 s and ends. Stopping one before its first
  // step prevents the request.
  static engine::Routine Openning();
  static engine::Routine Thinking();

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
  static float forceOffset;               // power factor, above 1 once a turn is planned

  // --- the opponent's identity, written by matching and the result screen
  static std::string name;    // shown name
  static std::string avatar;  // portrait picture path; empty = none
  static std::string frame;   // portrait frame picture path; empty = none
  static int level;           // 1..99 once matched; 0 before
  static int exp;             // experience within the level
  static int striker;         // catalogue index of its striker
  static int puck;            // catalogue index of its puck set
  static int halo;            // catalogue index of its halo
  static float leaveProb;     // probability of declining a rematch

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

 private:
  AI();
};

}  // namespace AILogic
