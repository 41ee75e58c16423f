// TEMPORARY link stand-in, to be deleted when the chest slots land on this
// branch: the result screen already calls GameData::AddChest and
// ChestManager::IsFullChest, whose definitions are being written with the
// chest slots. Weak, so the real definitions replace these wherever both
// are linked. Until then a win's chest is reported and not kept.

#include "chests/ChestManager.h"
#include "data/GameData.h"
#include "engine/base/Log.h"

[[gnu::weak]] ChestManager::ChestManager() = default;

[[gnu::weak]] ChestManager& ChestManager::Instance() {
  static ChestManager manager;
  return manager;
}

[[gnu::weak]] bool ChestManager::IsFullChest() const { return false; }

[[gnu::weak]] CChest GameData::AddChest(ChestType type) {
  engine::LogInfo("a chest was won; the chest slots are not built yet, so it is not kept");
  CChest chest;
  chest.type = type;
  return chest;
}
