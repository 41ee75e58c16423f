#pragma once
// The boards the opponent has lately played on, each with the shot it chose
// there. When a board comes back unchanged, the shot played on it led
// nowhere: a stroke that sank the striker after its piece had the penalty
// put the piece back, or a hit left everything where it was. Choosing it
// again would replay the same turn for ever, since the planner, the table
// and the penalties are all exact; the opponent tries its next best shot
// instead.
//
// A board counts as the same when it holds the same pieces, each within
// kSameSpot of where one of its type lay (returned pieces are new pieces on
// the same free spots, and a replayed stroke lands a piece within a few
// thousandths). A shot counts as the same when it is of the same kind, at
// the same pocket, first striking a piece on the same spot.

#include <deque>
#include <vector>

#include "ai/Ball.h"
#include "ai/GoalPath.h"

namespace AILogic {

class ShotMemory {
 public:
  static constexpr float kSameSpot = 0.05f;
  // Boards kept: enough for a cycle of a few turns of both sides.
  static constexpr std::size_t kBoards = 8;

  // Whether `path` is the shot already played on a board like `board`.
  static bool PlayedBefore(const std::vector<BallPtr>& board, const GoalPath& path);
  // Keeps `chosen` as the shot played on `board`.
  static void Remember(const std::vector<BallPtr>& board, const GoalPath& chosen);
  static void Clear();

 private:
  struct Spot {
    BallType type;
    engine::Vector3 local;
  };
  struct Played {
    std::vector<Spot> board;
    PathType type;
    int hole;  // -1 without a pocket
    bool hasPiece;
    Spot piece;
  };
  static bool SameBoard(const std::vector<Spot>& kept, const std::vector<BallPtr>& board);
  static bool SameShot(const Played& played, const GoalPath& path);
  static std::deque<Played>& Kept();
};

}  // namespace AILogic
