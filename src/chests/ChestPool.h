#pragma once
// The contents of a chest, drawn when it is opened. Match chests (Free0 to
// Free2) hold coins and ordinary item cards; store chests (Tree, Silver,
// Gold) hold coins, gems and superior and ordinary cards. Cards come
// preferably from items the player can still use, so collections fill up.
// The list is revealed from its last entry to its first.

#include <vector>

#include "core/GameTypes.h"
#include "data/ChestReward.h"

namespace engine {
class Random;
}

namespace ChestPool {

// `count` entries asked for a match chest (4 or 5); store chests always
// give six and ignore it. Draws from `random` (the game's source by
// default) against the player's current collection.
std::vector<ChestReward> GetReward(ChestType type, int count);
std::vector<ChestReward> GetReward(ChestType type, int count, engine::Random& random);

}  // namespace ChestPool
