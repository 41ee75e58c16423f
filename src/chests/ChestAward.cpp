// The chest a won match earns: its wait follows the player's history (very
// short for the first chests of a new player and of each day, then five or
// eight hours), and a wooden chest's look follows its wait.

#include <algorithm>
#include <array>

#include "chests/ChestManager.h"
#include "chests/ChestRecord.h"
#include "core/EventManager.h"
#include "data/ChestSerial.h"
#include "data/GameData.h"
#include "data/SaturatingInt.h"
#include "engine/base/Random.h"

namespace {

// Waits as seconds, minutes, hours; a wait is dated the day it is made.
constexpr std::array<std::array<int, 3>, 5> kNewbieChestUnlockTime = {{{30, 0, 0}, {0, 1, 0}, {0, 5, 0}, {0, 10, 0}, {0, 30, 0}}};
constexpr std::array<std::array<int, 3>, 3> kDailyChestUnlockTime = {{{0, 1, 0}, {0, 3, 0}, {0, 3, 0}}};

CTime Wait(const std::array<int, 3>& smh) { return CTime(smh[0], smh[1], smh[2]); }

ChestType WoodenChestFor(const CTime& duration) {
  const auto seconds = duration.ToTimeSpan();
  if (seconds < 3600) return ChestType::Free0;
  if (seconds < 3 * 3600) return ChestType::Free1;
  return ChestType::Free2;
}

}  // namespace

CChest GameData::RecordChest(ChestType type) {
  ChestManager& chests = ChestManager::Instance();
  const bool full = chests.IsFullChest();
  CChest chest;
  chest.type = type;
  // A chest won after midnight before the tick's reset counts for its own day.
  DailyChestsToToday();
  Stats& s = stats();
  if (s.chestCount >= 0 && s.chestCount < static_cast<int>(kNewbieChestUnlockTime.size())) {
    chest.duration = Wait(kNewbieChestUnlockTime[static_cast<std::size_t>(s.chestCount)]);
    if (!full) s.chestCount = saturating::Add(s.chestCount, 1);
  } else {
    if (s.dailyChestCount >= 0 && s.dailyChestCount < static_cast<int>(kDailyChestUnlockTime.size())) {
      chest.duration = Wait(kDailyChestUnlockTime[static_cast<std::size_t>(s.dailyChestCount)]);
    } else {
      chest.duration = engine::GameRandom().Range(0.0f, 1.0f) < 0.5f ? CTime(0, 0, 5) : CTime(0, 0, 8);
    }
    if (!full) {
      s.dailyChestCount = saturating::Add(s.dailyChestCount, 1);
      s.chestCount = saturating::Add(s.chestCount, 1);
    }
  }
  if (type == ChestType::Free0 || type == ChestType::Free1 || type == ChestType::Free2)
    chest.type = WoodenChestFor(chest.duration);
  if (!full) {
    // Saved with the counters: if the game stops before the row stores the
    // chest, the row takes it from here at the next start.
    const ChestAwardRecord* last = LastChestAward();
    const int serial = chest_serial::Next(std::max(last != nullptr ? last->serial : 0, chests.Config().awardedSerial));
    data().chestAward = ChestAwardRecord{serial, chest_record::ToRecord(chest)};
  }
  return chest;
}

CChest GameData::AddChest(ChestType type) {
  const bool full = ChestManager::Instance().IsFullChest();
  const CChest chest = RecordChest(type);
  SaveData();
  if (!full) EventManager::TriggerEvent("AddChest", chest);
  return chest;
}

GameData::Settlement GameData::SettleStakedMatchWithChest(bool win, int exp, CChest& chest, bool& rowFull) {
  // The row first: made now, it settles what an earlier run left undone
  // before this win's chest is numbered.
  const bool full = ChestManager::Instance().IsFullChest();
  CChest won;
  const Settlement settlement = SettleStakedMatch(win, exp, [&won] { won = RecordChest(ChestType::Free0); });
  if (!settlement.chestEarned) return settlement;
  chest = won;
  rowFull = full;
  if (!full) EventManager::TriggerEvent("AddChest", won);
  return settlement;
}
