/*
 * Picks the planner named in an option, and plays the coach's part of a turn: a CoachBoard is
 * taken from the live table, Coach::Decide picks a shot on it, and the shot becomes a
 * PlannedStrike.
 */
#include "CoachTurn.h"

#include <chrono>

#include "SimArgs.h"
#include "ai/AI.h"
#include "coach/CoachBoard.h"
#include "data/GameData.h"
#include "game/GameLogic.h"
#include "game/shot/ShotMath.h"

SimPlanner ParsePlanner(const std::string& text, const std::string& option) {
  if (text == "opponent") return SimPlanner::Opponent;
  if (text == "coach") return SimPlanner::Coach;
  throw UsageError(option + ": '" + text + "' is no planner (opponent or coach)");
}

PlannedStrike CoachStrike(const GameLogic& logic, const CoachOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  CoachBoard board = CoachBoard::FromTable(logic);
  // The top side strikes with the opponent's striker.
  if (!board.moverIsBottom) board.strikerForce = GameData::StrikerForce(AILogic::AI::striker);
  const CoachShot shot = Coach::Decide(board, options);
  PlannedStrike strike;
  strike.strikerX = shot.strikerX;
  // The same strikerForce that Decide saw scales the impulse, so the top side's force has to be
  // set before both.
  strike.impulse = shot.direction * (ShotMath::kForceScale * shot.power * board.strikerForce);
  strike.planMicroseconds = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  strike.pathType = "Coach";
  return strike;
}
