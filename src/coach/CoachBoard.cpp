/*
 * Copies the live table into plain values for the coach. Both FromTable versions build on
 * FromLists, which leaves the scores at zero. The one given the rule set then fills in the scores
 * and replaces the provisional queen state.
 */
#include "coach/CoachBoard.h"

#include "core/ShareClass.h"
#include "data/GameData.h"
#include "game/Ball.h"
#include "game/GameLogic.h"

namespace {

CoachBoard FromLists(RoleType mover) {
  CoachBoard board;
  board.mode = ShareClass::mode;
  board.sixBall = ShareClass::sixBall;
  board.moverIsBottom = mover == RoleType::Player;
  board.moverColour = GameLogic::OwnType(mover);
  for (const Ball* ball : GameLogic::balls) {
    // Pieces flying back in already rest where they land; a disabled body
    // that is not animating is out of play.
    if (ball == nullptr || (!ball->ColliderEnabled() && !ball->Animating())) continue;
    CoachPiece piece;
    piece.type = ball->type;
    piece.position = ball->LocalPosition().XY();
    piece.fixedRotation = ball->rb.IsAlive() && ball->rb.IsFixedRotation();
    // The place in this vector is the index that CoachOutcome and CoachVerdict use for the piece.
    board.pieces.push_back(piece);
  }
  board.queen = GameLogic::queen != nullptr ? CoachQueen::OnBoard : CoachQueen::Covered;
  // The player's striker's factor; the opponent's striker is its own.
  board.strikerForce = GameData::StrikerForce();
  return board;
}

}  // namespace

CoachBoard CoachBoard::FromTable() {
  // If both sides share one cue object, the pointers can't tell them apart and the mover is taken
  // to be the player.
  const bool top = GameLogic::cue != nullptr && GameLogic::cue == GameLogic::aiCue && GameLogic::aiCue != GameLogic::playerCue;
  return FromLists(top ? RoleType::AI : RoleType::Player);
}

CoachBoard CoachBoard::FromTable(const GameLogic& logic) {
  const Role& mover = logic.matchInfo.Current();
  const Role& other = mover.type == RoleType::Player ? logic.matchInfo.ai : logic.matchInfo.player;
  CoachBoard board = FromLists(mover.type);
  board.moverScore = mover.score;
  board.otherScore = other.score;
  // A lock counts only once the queen is off the board. With PocketedByMover, one own piece potted
  // without a foul in Carrom earns 100 + 220 in CoachJudge, before the turn and leave terms.
  if (GameLogic::queen != nullptr)
    board.queen = CoachQueen::OnBoard;
  else if (mover.queenLock)
    board.queen = CoachQueen::PocketedByMover;
  else if (other.queenLock)
    board.queen = CoachQueen::PocketedByOther;
  else
    board.queen = CoachQueen::Covered;
  return board;
}
