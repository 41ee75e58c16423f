// GameData: the equipment catalogue, lookups, card intake and upgrades.

#include "core/LanguageService.h"
#include "data/EquipCatalogue.h"
#include "data/GameData.h"
#include "data/GameDataState.h"
#include "data/SaturatingInt.h"
#include "engine/base/Log.h"
#include "engine/resources/AssetPaths.h"
#include "engine/resources/TextResources.h"

using game_data_detail::GetState;

namespace {

// The entry at index, or null outside the list. Entry takes its constness from the list, so the
// const catalogue gives pointers to const and the save tree gives writable ones. The pointer leads
// into the vector itself and dies if the vector reallocates.
template <class List>
auto* At(List& list, int index) {
  using Entry = std::remove_reference_t<decltype(list[0])>;
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return static_cast<Entry*>(nullptr);
  return &list[static_cast<std::size_t>(index)];
}

void ReportMissing(const char* what, int kind, int index) {
  engine::LogWarning(std::string(what) + ": no item of kind " + std::to_string(kind) + " at index " +
                     std::to_string(index));
}

// Null for coins, gems and unknown kinds, which have no folder; GetIcon answers the coin and gem
// kinds before asking here.
const char* KindFolder(int kind) {
  switch (kind) {
    case ItemKind::Striker: return "/Striker/";
    case ItemKind::Puck: return "/Puck/";
    case ItemKind::Board: return "/Board/";
    case ItemKind::Halo: return "/Halo/";
    default: return nullptr;
  }
}

}  // namespace

// --- Catalogue

const StaticConfig::EquipData& GameData::equipConfig() {
  auto& state = GetState();
  // Loaded on first use and then kept for later calls.
  if (!state.equipConfig) {
    const engine::AssetPaths paths(state.assetsDirectory);
    const auto document = engine::TextResources(paths).LoadJson("EquipConfig");
    std::vector<std::string> problems;
    // A failed load stores an empty catalogue instead of leaving the optional unset. The file is
    // therefore not tried again on each call, and lookups simply find no entry.
    state.equipConfig = document ? EquipCatalogue::Parse(*document, problems) : StaticConfig::EquipData{};
    if (!document) engine::LogError("EquipConfig cannot be loaded; the game runs without an equipment catalogue");
    // Problems found while parsing are logged, but the catalogue that Parse returned stays in use.
    for (const auto& problem : problems) engine::LogError("EquipConfig: " + problem);
  }
  return *state.equipConfig;
}

// Coins and gems have no catalogue entry, so they give null quietly. An unknown kind or an index
// outside its list also gives null, but with a warning in the log.
const StaticConfig::Equip* GameData::GetConfig(int kind, int index) {
  const StaticConfig::EquipData& config = equipConfig();
  const StaticConfig::Equip* entry = nullptr;
  switch (kind) {
    case ItemKind::Coin:
    case ItemKind::Gem: return nullptr;
    case ItemKind::Striker: entry = At(config.strikers, index); break;
    case ItemKind::Puck: entry = At(config.pucks, index); break;
    case ItemKind::Board: entry = At(config.boards, index); break;
    case ItemKind::Halo: entry = At(config.halos, index); break;
    default: break;
  }
  if (entry == nullptr) ReportMissing("catalogue", kind, index);
  return entry;
}

const StaticConfig::Equip* GameData::GetConfig(const ChestReward& reward) { return GetConfig(reward.kind, reward.index); }

std::string GameData::GetName(int kind, int index) {
  const StaticConfig::Equip* entry = GetConfig(kind, index);
  return entry != nullptr ? entry->name : std::string();
}

Quality GameData::GetQuality(int kind, int index) {
  const StaticConfig::Equip* entry = GetConfig(kind, index);
  // A missing item counts as Standard, so a caller can't tell it from a real Standard one by this
  // value.
  return entry != nullptr ? entry->quality : Quality::Standard;
}

// Finds the striker's position by address, not by its values, and takes the catalogue entry at the
// same position. The argument must therefore be the element inside the save tree; a copy of it
// gives null.
const StaticConfig::Striker* GameData::GetStriker(const DynamicConfig::Striker& striker) {
  const auto& strikers = equipData().strikers;
  for (std::size_t i = 0; i < strikers.size(); ++i) {
    if (&strikers[i] == &striker) return At(equipConfig().strikers, static_cast<int>(i));
  }
  return nullptr;
}

// Unlike GetEquip this logs nothing when the index is outside the list; UpgradeForCoins writes its
// own warning.
DynamicConfig::Striker* GameData::GetStriker(const ChestReward& reward) {
  if (reward.kind != ItemKind::Striker) return nullptr;
  return At(equipData().strikers, reward.index);
}

DynamicConfig::EquipData& GameData::equipData() { return data().equipData; }

// The save file's counterpart of GetConfig, with the same quiet null for coins and gems. The
// pointer leads into the live save tree, so a change made through it reaches the disk only with a
// later SaveData.
DynamicConfig::Equip* GameData::GetEquip(int kind, int index) {
  DynamicConfig::EquipData& equip = equipData();
  DynamicConfig::Equip* entry = nullptr;
  switch (kind) {
    case ItemKind::Coin:
    case ItemKind::Gem: return nullptr;
    case ItemKind::Striker: entry = At(equip.strikers, index); break;
    case ItemKind::Puck: entry = At(equip.pucks, index); break;
    case ItemKind::Board: entry = At(equip.boards, index); break;
    case ItemKind::Halo: entry = At(equip.halos, index); break;
    default: break;
  }
  if (entry == nullptr) ReportMissing("save file", kind, index);
  return entry;
}

DynamicConfig::Equip* GameData::GetEquip(const ChestReward& reward) { return GetEquip(reward.kind, reward.index); }

std::string GameData::GetTitle(int kind) {
  // Indexed directly by kind, so the order must follow the ItemKind numbers.
  static const char* const keys[] = {"Coins", "Gems", "Strikers", "Pucks", "Boards", "Powers"};
  if (kind < 0 || kind > 5) return "unknown";
  return LanguageService::GetStringByKey(keys[kind]);
}

// Coins and gems go by their kind's title, equipment by the item's own catalogue name.
std::string GameData::GetTitle(const ChestReward& reward) {
  if (reward.kind == ItemKind::Coin || reward.kind == ItemKind::Gem) return GetTitle(reward.kind);
  // Relies on the equipment kinds being numbered without gaps from Striker to Halo.
  if (reward.kind < ItemKind::Striker || reward.kind > ItemKind::Halo) return "unknown";
  return GetName(reward.kind, reward.index);
}

// Joins path, kind folder and the catalogue's icon: with "Sprites", a puck whose icon is "A" gives
// "Sprites/Puck/A", and coins give "Sprites/Coin". An unknown kind or missing item gives an empty
// string.
std::string GameData::GetIcon(int kind, int index, const std::string& path) {
  if (kind == ItemKind::Coin) return path + "/Coin";
  if (kind == ItemKind::Gem) return path + "/Gem";
  const char* folder = KindFolder(kind);
  if (folder == nullptr) return {};
  const StaticConfig::Equip* entry = GetConfig(kind, index);
  return entry != nullptr ? path + folder + entry->icon : std::string();
}

std::string GameData::GetIcon(const ChestReward& reward) { return GetIcon(reward.kind, reward.index, "Sprites"); }

std::string GameData::GetPuckSprite(int index) {
  const StaticConfig::Equip* entry = GetConfig(ItemKind::Puck, index);
  // Built from the entry's name, not the icon that GetIcon uses, so renaming a catalogue entry
  // also changes which sprite is looked for. The halo sprite and the striker prefab below work the
  // same way.
  return entry != nullptr ? "Game/Puck/" + entry->name : std::string();
}

std::string GameData::GetHaloSprite(int index) {
  const StaticConfig::Equip* entry = GetConfig(ItemKind::Halo, index);
  return entry != nullptr ? "Game/Halo/" + entry->name : std::string();
}

std::string GameData::GetLegendDisplay(int index) {
  const StaticConfig::Equip* entry = GetConfig(ItemKind::Striker, index);
  return entry != nullptr ? "Prefabs/Striker/" + entry->name : std::string();
}

// --- Ownership and cards

bool GameData::IsHaveEquip(int kind, int index) {
  const DynamicConfig::Equip* entry = GetEquip(kind, index);
  return entry != nullptr && entry->unlock;
}

int GameData::GetEquipCount(int kind, int index) {
  const DynamicConfig::Equip* entry = GetEquip(kind, index);
  return entry != nullptr ? entry->count : 0;
}

int GameData::GetEquipCount(const ChestReward& reward) { return GetEquipCount(reward.kind, reward.index); }

int GameData::GetUpgradleCount(int kind, int index) {
  const DynamicConfig::Equip* entry = GetEquip(kind, index);
  return entry != nullptr ? entry->UpgradeCount() : 0;
}

int GameData::GetUpgradleCount(const ChestReward& reward) { return GetUpgradleCount(reward.kind, reward.index); }

bool GameData::UnlockEquip(int kind, int index) {
  DynamicConfig::Equip* entry = GetEquip(kind, index);
  // Saves only when Unlock reports success, so a refused unlock costs no write.
  if (entry == nullptr || !entry->Unlock()) return false;
  SaveData();
  return true;
}

// The result says whether cards were left over, not whether the reward was given: coins and gems
// return false even when they are added. The surplus itself comes back through the last parameter,
// and turning it into gems is left to the caller, as HandChestReward does. For equipment, sync
// makes no difference.
bool GameData::GetReward(const ChestReward& reward, bool sync, int& surplus) {
  // Set first, so the early returns below also leave the caller a defined 0.
  surplus = 0;
  if (reward.count < 0) {
    // A reward never takes anything away, whatever a stored chest says.
    engine::LogWarning("GetReward: a reward of " + std::to_string(reward.count) + " of kind " +
                       std::to_string(reward.kind) + " hands out nothing");
    return false;
  }
  if (reward.kind == ItemKind::Coin) {
    if (sync) {
      SetCoin(saturating::Add(Coin(), reward.count));
    } else {
      AddCoinData(reward.count);
    }
    return false;
  }
  if (reward.kind == ItemKind::Gem) {
    if (sync) {
      SetGem(saturating::Add(Gem(), reward.count));
    } else {
      AddGemData(reward.count);
    }
    return false;
  }
  DynamicConfig::Equip* entry = GetEquip(reward);
  if (entry == nullptr) return false;
  surplus = entry->GetReward(reward.count);
  // While HandChestReward holds saves this only notes that one is due, and the cards are written
  // together with the gems for the surplus.
  SaveData();
  return surplus > 0;
}

// --- Striker levels

void GameData::Upgrade(int index, int property) {
  // Raises the given property and saves, taking no payment; UpgradeForCoins is the path that
  // charges coins.
  DynamicConfig::Striker* striker = At(equipData().strikers, index);
  if (striker == nullptr) {
    ReportMissing("Upgrade", ItemKind::Striker, index);
    return;
  }
  striker->Upgrade(property);
  SaveData();
}

void GameData::Upgrade(int index) {
  DynamicConfig::Striker* striker = At(equipData().strikers, index);
  const StaticConfig::Striker* config = At(equipConfig().strikers, index);
  if (striker == nullptr || config == nullptr) {
    ReportMissing("Upgrade", ItemKind::Striker, index);
    return;
  }
  // The property is picked here, and the two-argument overload does the change and the save.
  Upgrade(index, NextProperty(*config, *striker));
}

void GameData::Upgrade(const ChestReward& reward) { Upgrade(reward.index); }

// Picks the property to raise next: 0 is force, 1 aim, 2 time. The level sets the starting point,
// so upgrades go round the three in turn, and a property at its maximum is passed over. At level 4
// the start is 4 % 3 = 1; if aim is full and time is not, the result is 2.
int GameData::NextProperty(const StaticConfig::Striker& config, const DynamicConfig::Striker& striker) {
  int s = striker.level % 3;
  // Three steps are enough to pass each property once. If all are full, s comes back to where it
  // started and names a full property, so check ReachMax first, as UpgradeForCoins does.
  for (int step = 0; step < 3; ++step) {
    if (s == 0) {
      if (striker.force >= config.force.max) s = 1;
    } else if (s == 1) {
      s = striker.aim < config.aim.max ? 1 : 2;
    } else if (s == 2) {
      s = striker.time < config.time.max ? 2 : 0;
    }
  }
  return s;
}

bool GameData::ReachMax(const StaticConfig::Striker& config, const DynamicConfig::Striker& striker) {
  return striker.force >= config.force.max && striker.aim >= config.aim.max && striker.time >= config.time.max;
}

bool GameData::ReachMax(int index) {
  const DynamicConfig::Striker* striker = At(equipData().strikers, index);
  const StaticConfig::Striker* config = At(equipConfig().strikers, index);
  // An index missing from the save or the catalogue counts as not at the maximum, so false alone
  // doesn't prove that an upgrade is possible.
  return striker != nullptr && config != nullptr && ReachMax(*config, *striker);
}

// Levels left to the top: a top of 30 at level 12 gives 18. The catalogue's limit comes first, and
// the striker's own maxLv stands in when no entry is found, which includes a striker passed as a
// copy, because GetStriker compares addresses.
int GameData::MaxOffset(const DynamicConfig::Striker& striker) {
  const StaticConfig::Striker* config = GetStriker(striker);
  return saturating::Sub(config != nullptr ? config->MaxLv() : striker.maxLv, striker.level);
}

float GameData::StrikerForce() { return StrikerForce(StrikerIndex()); }

float GameData::StrikerForce(int index) {
  const DynamicConfig::Striker* striker = At(equipData().strikers, index);
  if (striker == nullptr) {
    ReportMissing("StrikerForce", ItemKind::Striker, index);
    // The same factor as a force of 0, so a missing striker still plays with a neutral multiplier.
    return 1.0f;
  }
  // Each point of force adds a tenth to the factor: force 5 gives 1.5.
  return static_cast<float>(striker->force) / 10.0f + 1.0f;
}
