#pragma once
// Who moves: the two sides in move order and the side to move.

#include <array>

#include "core/GameTypes.h"
#include "game/Role.h"

class MatchInfo {
 public:
  // The last turn end passed the turn to the other side.
  static bool exchange;

  explicit MatchInfo(bool playerFirst = true);
  MatchInfo(const MatchInfo& other);
  MatchInfo& operator=(const MatchInfo& other);

  Role player{RoleType::Player};
  Role ai{RoleType::AI};
  std::array<Role*, 2> turns{};  // the first mover first
  int turnIndex = 0;

  Role& Current() const { return *turns[static_cast<std::size_t>(turnIndex)]; }
  RoleType CurrentTurn() const { return Current().type; }
  // exchange = true; the other side moves.
  void ChangeTurn();
  // White scores for the player, anything else for the opponent.
  void AddScore(BallType ballType);
};
