#pragma once
// One entry of a chest's contents: `count` of the item addressed by `kind`
// (0 coins, 1 gems, 2 striker, 3 puck set, 4 board, 5 halo) and `index`
// into the catalogue list of that kind.

#include "core/GameTypes.h"

struct ChestReward {
  Quality quality = Quality::Standard;
  int kind = 0;
  int index = 0;
  int count = 0;

  bool operator==(const ChestReward&) const = default;
};

// The item kinds a reward or a screen addresses.
namespace ItemKind {
inline constexpr int Coin = 0;
inline constexpr int Gem = 1;
inline constexpr int Striker = 2;
inline constexpr int Puck = 3;
inline constexpr int Board = 4;
inline constexpr int Halo = 5;
}  // namespace ItemKind
