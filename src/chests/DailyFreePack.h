#pragma once
// The store's daily free pack: once a day a few gems or a hundred-odd coins.
// The preference key "DailyFreePack" (1) says today's pack is taken; the
// daily reset of the save file deletes it. The goods reach the save file
// first (GameData::GrantFreeReward, source "DailyFreePack"), then the key;
// a record of today's pack without the key (a kill came between the two
// writes) sets the key when the pack is next looked at, so the pack is
// never handed out twice in a day.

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
