#pragma once
// The steps of an opponent turn between the generators and the shot:
// this turn's aim error and power factor, the prediction of the striker
// following a piece into a pocket, the scoring, the queen's weight, the
// ranking and the choice. They work on AI's statics, in the order a turn
// runs them; AIPlanner strings them together.

#include <array>
#include <vector>

#include "ai/GoalPath.h"
#include "engine/base/Vector.h"

namespace AILogic {

class Decision {
 public:
  Decision() = delete;

  // --- the level's rules (L = level)
  // Aim error in degrees: below level 4 a size drawn in
  // [0.08 - 0.02·L, 0.12 - 0.001·L]·10 with a random sign, from level 4 on
  // uniform in ±(0.1 - 0.001·L)·10.
  static float DrawAngleOffset(int level);
  // Power factor: 1 + U(0.05, 0.5 - 0.005·L).
  static float DrawForceOffset(int level);
  // How far from the piece's landing spot a pocket may lie and still be
  // feared: 0 at level 1 up to 3 from level 40 on.
  static float FoulReach(int level);

  // paths emptied, aim error and power factor drawn for AI::level. The
  // caller has taken the snapshot (which rebuilds the swing template).
  static void InitData();

  // The four pockets followed by each one's four images across the
  // cushions (20 points): a striker rebounding off a cushion can still
  // drop.
  static std::vector<engine::Vector3> PocketPoints();
  // Abandons every path of AI::paths whose striker, glancing off its first
  // piece, would run unblocked into a pocket point within FoulReach.
  static void TrajectoryPrediction();

  // Scores the playable paths, weights the queen paths, ranks AI::paths
  // and sets AI::goalPath to the first when its value is positive (else
  // leaves it null). Nothing happens on an empty list.
  static void Evaluate();
  // The queen's weight by rule set and by ShareClass::Gap.
  static void EvaluateQueen(GoalPath& queenPath);
  static bool IsQueenPath(const GoalPath& path);

  // The ranking's comparison: the integer part of (b.pv - a.pv)·1000, so
  // values closer than 0.001 compare equal; negative puts a first.
  static int ComparePaths(const GoalPath& a, const GoalPath& b);
  // Highest value first. Paths that compare equal keep no promised order
  // (today the exact value, then the list order, decide).
  static void SortPaths(std::vector<GoalPathPtr>& paths);
};

}  // namespace AILogic
