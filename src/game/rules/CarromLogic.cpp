#include "game/rules/CarromLogic.h"

#include "core/EventManager.h"
#include "engine/node/Node.h"
#include "game/TableEvents.h"
#include "game/rules/RuleTexts.h"

void CarromLogic::OnGoal(Ball* ball, Hole* hole) {
  switch (ball->type) {
    case BallType::Queen:
      Clear(ball);
      queen = nullptr;
      SetGoal(GoalType::Queen);
      matchInfo.Current().QueenLock();
      break;
    case BallType::Black:
    case BallType::White:
      Clear(ball);
      if (ball->type == OwnType(matchInfo.CurrentTurn())) SetGoal(GoalType::Ball);
      AddGoal(ball, hole);
      break;
    case BallType::Cue:
      // The striker stays its side's; it is shown again at the next shot.
      SetGoal(GoalType::Cue);
      ball->GetNode().SetActive(false);
      break;
  }
}

void CarromLogic::OverLogic() {
  // S stays the shooter even after the turn passes below.
  Role& shooter = matchInfo.Current();
  const bool shooterIsPlayer = shooter.type == RoleType::Player;
  const BallType own = OwnType(shooter.type);
  // Counted before any piece of this shot returns.
  const int black = CountPucks(blackBalls);
  const int white = CountPucks(whiteBalls);
  const bool colourExhausted = black == 0 || white == 0;

  switch (goal) {
    case GoalType::None:
      if (shooter.queenLock) EventManager::TriggerEvent(table_events::kResetQueen, shooter.type);
      if (queen != nullptr && colourExhausted) {
        Foul(rule_texts::kFoulOpponentLastPuck);
        Punish();
      }
      shooter.QueenUnlock();
      matchInfo.ChangeTurn();
      break;

    case GoalType::Ball:
      if (queen == nullptr || !colourExhausted) {
        shooter.GetQueen();
      } else {
        const bool opponentColourLeft = shooterIsPlayer ? black > 0 : white > 0;
        Foul(opponentColourLeft ? rule_texts::kFoulLastPuckBeforeRed : rule_texts::kFoulOpponentLastPuck);
        Punish();
        matchInfo.ChangeTurn();
      }
      matchInfo.Current().QueenUnlock();
      break;

    case GoalType::Queen:
      if ((shooterIsPlayer && black == 0) || (!shooterIsPlayer && white == 0)) {
        // A queen pocketed by a foul does not stand: it goes back to the
        // centre with the penalty, so a queen off the board is always one
        // that is covered or still waiting for its cover on the same turn.
        // Returned first, so that it takes the centre spot.
        Foul(rule_texts::kFoulOpponentLastPuck);
        EventManager::TriggerEvent(table_events::kResetQueen, shooter.type);
        shooter.QueenUnlock();
        Punish();
        matchInfo.ChangeTurn();
      } else if (GoalsContain(own)) {
        shooter.GetQueen();
      }
      break;

    case GoalType::Cue:
      if (shooter.queenLock) EventManager::TriggerEvent(table_events::kResetQueen, shooter.type);
      // The queen may be back on the board now: tested again here.
      if (queen != nullptr && colourExhausted) {
        Punish();
      } else {
        Punish(own);
      }
      Foul(rule_texts::kFoulStriker);
      shooter.QueenUnlock();
      matchInfo.ChangeTurn();
      break;
  }

  for (std::size_t i = 0; i < goals.size(); ++i) {
    const BallType type = GoalTypeAt(i);
    if (goal == GoalType::Cue && type == own) continue;
    matchInfo.AddScore(type);
  }
  ResetShot();
  CoverReminder();

  // A pocketed queen decides nothing until it is covered.
  const bool queenPending = matchInfo.player.queenLock || matchInfo.ai.queenLock;
  if (queen == nullptr && !queenPending) {
    if (CountPucks(blackBalls) == 0) DecideMatch(false);
    if (CountPucks(whiteBalls) == 0) DecideMatch(true);
  }
  AnnounceIfOver();
}
