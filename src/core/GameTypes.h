#pragma once
// Small enums shared by the table, the opponent, the save file and the
// screens. The numbers are part of the saved data and the catalogue, so they
// never change.

enum class BallType { Queen = 0, Black = 1, White = 2, Cue = 3 };

enum class RoleType { Player = 0, AI = 1 };

enum class Mode { DiscPool = 0, Carrom = 1, Freestyle = 2 };

// The strongest thing one shot pocketed.
enum class GoalType { None = 0, Ball = 1, Queen = 2, Cue = 3 };

// Equipment rarity; Epic and Legend count as superior.
enum class Quality { Standard = 0, Rare = 1, Epic = 2, Legend = 3 };

enum class ChestType { Free0 = 0, Free1 = 1, Free2 = 2, Tree = 3, Silver = 4, Gold = 5 };

enum class ChestState { Empty = 0, Idle = 1, Open = 2, Claim = 3 };

// The enum names as the analytics events and the command lines write them.
constexpr const char* ModeName(Mode mode) {
  switch (mode) {
    case Mode::DiscPool: return "DiscPool";
    case Mode::Carrom: return "Carrom";
    case Mode::Freestyle: return "Freestyle";
  }
  return "Unknown";
}

constexpr bool IsSuperior(Quality quality) { return quality == Quality::Epic || quality == Quality::Legend; }
