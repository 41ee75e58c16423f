#pragma once
// One turn of the shot coach for either side of a headless table, in the
// same shape as the opponent's (PlannedStrike), so the commands can put
// either planner on either side.

#include "OpponentTurn.h"
#include "coach/Coach.h"
#include "core/GameTypes.h"

class GameLogic;

// "opponent" or "coach"; anything else is a UsageError naming `option`.
enum class SimPlanner { Opponent, Coach };
SimPlanner ParsePlanner(const std::string& text, const std::string& option);

PlannedStrike CoachStrike(const GameLogic& logic, const CoachOptions& options);
