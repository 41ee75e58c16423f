// GameData: a striker's upgrade paid in coins.

#include "core/EventManager.h"
#include "data/GameData.h"
#include "engine/base/Log.h"

bool GameData::UpgradeForCoins(int index, int price) {
  DynamicConfig::Striker* striker = GetStriker(ChestReward{Quality::Standard, ItemKind::Striker, index, 0});
  const StaticConfig::Striker* config = striker != nullptr ? GetStriker(*striker) : nullptr;
  if (striker == nullptr || config == nullptr) {
    engine::LogWarning("UpgradeForCoins: no striker at index " + std::to_string(index));
    return false;
  }
  UserData& user = data().userData;
  if (price < 0 || user.coin < price || !striker->unlock || !striker->CanUpgrade()) return false;
  // With every property at its maximum an upgrade would buy a level and a
  // point past the striker's top.
  if (ReachMax(*config, *striker)) return false;
  // Both changes are made in memory first and written by the one save below.
  user.coin -= price;
  striker->Upgrade(NextProperty(*config, *striker));
  SaveData();
  EventManager::TriggerEvent("CoinChange", user.coin);
  return true;
}
