#include "coach/CoachRules.h"

#include <algorithm>
#include <cmath>

#include "core/ShareClass.h"

namespace {

// Weights of the ranking, in "pieces": one piece of the mover's pocketed is
// worth 100.
constexpr float kPiece = 100.0f;
constexpr float kOpponentPiece = -70.0f;
constexpr float kFoul = -260.0f;
constexpr float kKeepTurn = 45.0f;
constexpr float kQueenCovered = 220.0f;
constexpr float kQueenPending = 60.0f;
// A piece this close to a pocket (centre to pocket centre) is an easy pot.
constexpr float kNearPocket = 1.6f;
constexpr float kNearWeight = 14.0f;

int FreestylePoints(BallType type) {
  switch (type) {
    case BallType::White: return 20;
    case BallType::Black: return 10;
    case BallType::Queen: return 50;
    case BallType::Cue: return 0;
  }
  return 0;
}

// How easy the pieces left for `forMover` (else the opponent) are to pot.
float Leave(const CoachBoard& board, const CoachOutcome& outcome, bool forMover) {
  float leave = 0.0f;
  for (std::size_t i = 0; i < board.pieces.size(); ++i) {
    if (outcome.pocket[i] != CoachOutcome::kNoPocket) continue;
    const BallType type = board.pieces[i].type;
    bool counts = false;
    if (board.mode == Mode::Freestyle)
      counts = type != BallType::Queen;
    else if (type != BallType::Queen)
      counts = CoachCountsForMover(board, type) == forMover;
    if (!counts) continue;
    const engine::Vector2 p = outcome.positions[i];
    float nearest = 100.0f;
    for (const engine::Vector3& hole : ShareClass::HolesPos)
      nearest = std::min(nearest, std::hypot(p.x - hole.x, p.y - hole.y));
    if (nearest < kNearPocket) leave += kNearWeight * (1.0f - nearest / kNearPocket) + 2.0f;
  }
  return leave;
}

}  // namespace

bool CoachCountsForMover(const CoachBoard& board, BallType type) {
  if (type == BallType::Cue) return false;
  if (board.mode == Mode::Freestyle) return true;
  if (type == BallType::Queen) return board.mode == Mode::Carrom;
  return type == board.moverColour;
}

CoachVerdict CoachJudge(const CoachBoard& board, const CoachOutcome& outcome) {
  CoachVerdict verdict;
  const bool strikerIn = outcome.strikerPocket != CoachOutcome::kNoPocket;
  int own = 0;
  int opponent = 0;
  int points = 0;
  bool queenIn = false;
  int ownLeft = 0;
  int opponentLeft = 0;
  int pucksLeft = 0;
  for (std::size_t i = 0; i < board.pieces.size(); ++i) {
    const BallType type = board.pieces[i].type;
    const bool in = outcome.pocket[i] != CoachOutcome::kNoPocket;
    if (type == BallType::Queen) {
      if (in) {
        queenIn = true;
        verdict.firstScored = static_cast<int>(i);
      }
      continue;
    }
    const bool mine = CoachCountsForMover(board, type);
    if (!in) {
      ++pucksLeft;
      (mine ? ownLeft : opponentLeft) += 1;
      continue;
    }
    if (mine) {
      ++own;
      points += FreestylePoints(type);
      if (verdict.firstScored < 0) verdict.firstScored = static_cast<int>(i);
    } else {
      ++opponent;
    }
  }
  const bool queenOnBoard = board.queen == CoachQueen::OnBoard && !queenIn;
  const bool queenWaiting = board.queen == CoachQueen::PocketedByMover;  // this shot must cover it

  float value = 0.0f;
  bool foul = strikerIn;
  bool keeps = false;
  if (board.mode == Mode::Freestyle) {
    const int target = board.sixBall ? 120 : 160;
    // Clearing the pucks before the queen only as the winning shot.
    if (!strikerIn && own > 0 && pucksLeft == 0 && queenOnBoard && board.moverScore + points < target) foul = true;
    value += static_cast<float>(points) * (kPiece / 20.0f) * 1.0f + static_cast<float>(own) * 40.0f;
    if (queenIn) value += own > 0 ? kQueenCovered : kQueenPending;
    if (queenWaiting && own > 0) value += kQueenCovered;
    keeps = !foul && (own > 0 || queenIn);
  } else {
    // Carrom and Disc Pool: only the mover's colour keeps the turn; the
    // opponent's pieces pocketed count for the opponent.
    value += static_cast<float>(own) * kPiece + static_cast<float>(opponent) * kOpponentPiece;
    const bool queenMatters = board.mode == Mode::Carrom && board.queen != CoachQueen::Covered &&
                              board.queen != CoachQueen::PocketedByOther;
    if (queenIn && queenMatters) value += own > 0 ? kQueenCovered : kQueenPending;
    if (queenWaiting && own > 0) value += kQueenCovered;
    // The mover's last piece may not go before the queen is off the board.
    if (!strikerIn && own > 0 && ownLeft == 0 && queenOnBoard && board.mode == Mode::Carrom) foul = true;
    keeps = !foul && (own > 0 || queenIn);
    if (ownLeft == 0 && !foul && (!queenOnBoard || board.mode == Mode::DiscPool)) value += 1000.0f;  // the match
  }
  if (foul) value += kFoul - static_cast<float>(own) * kPiece * 0.5f;
  if (keeps) {
    value += kKeepTurn + Leave(board, outcome, true);
  } else {
    value -= Leave(board, outcome, false);
  }
  if (!outcome.settled) value -= 1.0f;
  verdict.value = value;
  verdict.foul = foul;
  verdict.keepsTurn = keeps;
  verdict.scored = own + (queenIn ? 1 : 0);
  return verdict;
}
