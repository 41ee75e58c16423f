/*
 * Copies the chest manager's slots and chests into a plain snapshot, which does not follow later
 * changes, and adds test chests.
 */
#include "ui/home/ChestRowSource.h"

#include "chests/ChestManager.h"
#include "data/GameData.h"

namespace chest_row {

RowView Current() {
  const ChestManager& chests = ChestManager::Instance();
  RowView row;
  for (const CChestSlot& slot : chests.Slots()) row.unlocked.push_back(slot.unlock);
  for (const CChest& chest : chests.Chests()) row.chests.push_back({chest.type, chest.State(), chest.SecondsLeft()});
  return row;
}

bool AddTestChest(ChestType type) {
  // Tested first, so a full row leaves the records untouched.
  if (ChestManager::Instance().IsFullChest()) return false;
  GameData::AddChest(type);
  return true;
}

}  // namespace chest_row
