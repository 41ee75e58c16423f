#pragma once
// The store's daily free pack: once a day a few gems or a hundred-odd coins.
// The preference key "DailyFreePack" (1) says today's pack is taken; the
// daily reset of the save file deletes it. Beside the key the free-coin
// ladder keeps the day the pack was last taken, which never moves back (see
// FreeCoinLadder): the pack is offered only while the key is absent and
// today is after that day, so a clock set back and put right again does not
// hand it out twice. The goods reach the save file first
// (GameData::GrantFreeReward, source "DailyFreePack"), then the ladder's
// entry, then the key; the ladder takes in the record of a pack whose entry
// a kill kept from being written.

#include "engine/base/Random.h"

namespace daily_free_pack {

inline constexpr const char* kSource = "DailyFreePack";

struct Pack {
  bool gems = false;  // the pack holds gems, else coins
  int amount = 0;

  bool operator==(const Pack&) const = default;
};

// With probability 0.3 gems, 2 to 5; otherwise coins, 100 to 199.
Pack Roll(engine::Random& random);

// Today's pack is taken.
bool Taken();

// Hands `pack` to the player unless today's is taken: true when it did.
bool Take(const Pack& pack);

}  // namespace daily_free_pack
