/*
 * Settles a shot in two stages: OnGoal records each pocketed piece, and OverLogic afterwards turns
 * that record into penalty, turn, points and result. OverLogic reads `goal` and `goals`
 * throughout, so ResetShot comes only after the scoring loop.
 */
#include "game/rules/DiscPoolLogic.h"

#include "engine/node/Node.h"
#include "game/rules/RuleTexts.h"

void DiscPoolLogic::OnGoal(Ball* ball, Hole* hole) {
  Role& mover = matchInfo.Current();
  switch (ball->type) {
    case BallType::Black:
    case BallType::White:
      Clear(ball);
      if (ball->type == OwnType(mover.type)) {
        SetGoal(GoalType::Ball);
        mover.GetQueen();  // nothing to cover in this mode unless a layout brought a queen
      }
      AddGoal(ball, hole);
      break;
    case BallType::Cue:
      SetGoal(GoalType::Cue);
      ball->GetNode().SetActive(false);
      break;
    case BallType::Queen:
      // The standard layout has none; a loaded layout may.
      Clear(ball);
      queen = nullptr;
      SetGoal(GoalType::Queen);
      mover.QueenLock();
      break;
  }
}

void DiscPoolLogic::OverLogic() {
  // Read before ChangeTurn below, because the loop still needs the shooter's colour.
  const BallType own = OwnType(matchInfo.CurrentTurn());
  if (goal == GoalType::Cue) {
    Punish(own);
    Foul(rule_texts::kFoulStriker);
  }
  if (goal == GoalType::None || goal == GoalType::Cue) matchInfo.ChangeTurn();

  for (std::size_t i = 0; i < goals.size(); ++i) {
    const BallType type = GoalTypeAt(i);
    // After a striker foul with a White and a Black in `goals`, a player's shot passes only the
    // Black to AddScore.
    if (goal == GoalType::Cue && type == own) continue;
    matchInfo.AddScore(type);
  }
  ResetShot();

  if (blackBalls.empty()) DecideMatch(false);
  if (whiteBalls.empty()) DecideMatch(true);
  AnnounceIfOver();
}
