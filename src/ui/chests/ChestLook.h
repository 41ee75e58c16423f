#pragma once
// What every screen shows of a chest kind: its picture (closed or open),
// the key of its name, and the contents it promises. One table, so the
// slot row, the chest popup, the opening, the result and the store agree.

#include <string>

#include "core/GameTypes.h"

namespace chest_look {

// "Sprites/Chest/<Kind>", or "Sprites/Chest/<Kind> Open".
std::string Picture(ChestType type, bool open = false);
// "Wooden Chest" for the match chests; "Profession Chest", "Grandmaster
// Chest", "Legendary Chest" for the store's.
const char* NameKey(ChestType type);

// The ranges a chest's offer and popup show.
struct Contents {
  const char* coins;  // "x55-70"
  const char* gems;   // nullptr: match chests hold none
  int cardsLow, cardsHigh;
};
Contents ContentsOf(ChestType type);

// Tree, Silver and Gold: the chests the store sells for gems.
bool IsStoreChest(ChestType type);

}  // namespace chest_look
