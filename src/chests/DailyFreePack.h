#pragma once
// The store's daily free pack: once a day a few gems or a hundred-odd coins.
// The free-coin ladder keeps the days whose pack is paid (see
// FreeCoinLadder), and that alone says whether today's is taken: each
// calendar day pays its pack once, whatever order the clock visits days in.
// The preference key "DailyFreePack" (1) is the mark of today's pack for
// older readers; the daily reset deletes it, and nothing decides by it. The
// goods reach the save file first (GameData::GrantFreeReward, source
// "DailyFreePack"), then the ladder's entry, then the mark; the ladder takes
// in the record of a pack whose entry a kill kept from being written.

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
