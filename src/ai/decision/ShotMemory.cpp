/*
 * Records recent boards with the shot chosen on each, and tells whether a proposed path repeats
 * one of them. Remember() appends to a queue shared by the process and PlayedBefore() searches it.
 * The two work together only if both get the board as it stood before the stroke.
 */
#include "ai/decision/ShotMemory.h"

#include <algorithm>

#include "engine/base/ProcessReset.h"

namespace AILogic {

namespace {

const bool kResetRegistered = [] {
  engine::RegisterProcessReset("ai.ShotMemory", [] { ShotMemory::Clear(); });
  return true;
}();

// The limit itself is excluded: spots 0.04 apart match, spots 0.05 apart do not.
bool Near(engine::Vector3 a, engine::Vector3 b) {
  return engine::Vector3::Distance(a, b) < ShotMemory::kSameSpot;
}

}  // namespace

std::deque<ShotMemory::Played>& ShotMemory::Kept() {
  static std::deque<Played> kept;
  return kept;
}

void ShotMemory::Clear() { Kept().clear(); }

bool ShotMemory::SameBoard(const std::vector<Spot>& kept, const std::vector<BallPtr>& board) {
  if (kept.size() != board.size()) return false;
  // Pieces are more than a piece apart, so each spot matches one piece at most.
  return std::all_of(board.begin(), board.end(), [&](const BallPtr& ball) {
    return std::any_of(kept.begin(), kept.end(),
                       [&](const Spot& spot) { return spot.type == ball->type && Near(spot.local, ball->local); });
  });
}

// A path without a pocket counts as index -1, and one without a first piece matches only a record
// that had none either.
bool ShotMemory::SameShot(const Played& played, const GoalPath& path) {
  if (path.type != played.type) return false;
  if ((path.hole ? path.hole->index : -1) != played.hole) return false;
  const BallPtr piece = path.HitBall();
  if (!piece) return !played.hasPiece;
  return played.hasPiece && piece->type == played.piece.type && Near(piece->local, played.piece.local);
}

// The shot is compared first, so the piece-by-piece board check runs only for records whose shot
// fits.
bool ShotMemory::PlayedBefore(const std::vector<BallPtr>& board, const GoalPath& path) {
  return std::any_of(Kept().begin(), Kept().end(),
                     [&](const Played& played) { return SameShot(played, path) && SameBoard(played.board, board); });
}

void ShotMemory::Remember(const std::vector<BallPtr>& board, const GoalPath& chosen) {
  (void)kResetRegistered;
  Played played;
  played.board.reserve(board.size());
  // Types and positions are copied instead of the pointers, so pieces that move later cannot alter
  // the record.
  for (const BallPtr& ball : board) played.board.push_back(Spot{ball->type, ball->local});
  played.type = chosen.type;
  played.hole = chosen.hole ? chosen.hole->index : -1;
  const BallPtr piece = chosen.HitBall();
  played.hasPiece = piece != nullptr;
  if (piece) played.piece = Spot{piece->type, piece->local};
  std::deque<Played>& kept = Kept();
  // The newest goes to the back, and a ninth record pushes out the oldest.
  kept.push_back(std::move(played));
  while (kept.size() > kBoards) kept.pop_front();
}

}  // namespace AILogic
