/*
 * Maps a Mode to a newly made rule set that the caller owns; a value outside the three cases gets
 * Carrom.
 */
#include <memory>

#include "game/GameLogic.h"
#include "game/rules/CarromLogic.h"
#include "game/rules/DiscPoolLogic.h"
#include "game/rules/FreestyleLogic.h"

std::unique_ptr<GameLogic> GameLogic::Create(Mode mode) {
  switch (mode) {
    case Mode::DiscPool: return std::make_unique<DiscPoolLogic>();
    case Mode::Carrom: return std::make_unique<CarromLogic>();
    case Mode::Freestyle: return std::make_unique<FreestyleLogic>();
  }
  return std::make_unique<CarromLogic>();
}
