#include "data/DynamicConfig.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/ShareClass.h"
#include "data/SaturatingInt.h"

namespace DynamicConfig {
namespace {

// Adds `cards` to `count`; whatever would pass the int limit is returned as
// left over rather than dropped.
int AddCards(int& count, int cards) {
  const std::int64_t total = std::int64_t{count} + cards;
  count = saturating::Clamp(total);
  return static_cast<int>(total - count);
}

}  // namespace

bool Equip::Unlock() {
  const int price = UpgradeCount();
  if (unlock || count < price) return false;
  unlock = true;
  count -= price;
  return true;
}

int Equip::GetReward(int cards) {
  if (cards <= 0) return 0;
  if (unlock) return cards;
  const int overflow = AddCards(count, cards);
  if (count < kCardsToUnlock) return overflow;
  const int surplus = saturating::Add(count - kCardsToUnlock, overflow);
  count = kCardsToUnlock;
  return surplus;
}

int Striker::UpgradeCount() const {
  const std::vector<int>& table = ShareClass::UpgradeExp(quality);
  // A level past the table only happens with a catalogue that breaks the
  // MaxLv limit; 0 keeps the arithmetic sane instead of reading past the end.
  if (level < 0 || static_cast<std::size_t>(level) >= table.size()) return 0;
  return table[static_cast<std::size_t>(level)];
}

bool Striker::Unlock() {
  // The price is read at level 0, before the level changes.
  if (!Equip::Unlock()) return false;
  level = 1;
  return true;
}

int Striker::MaxOffset() const { return saturating::Sub(maxLv, level); }

int Striker::GetReward(int cards) {
  if (cards <= 0) return 0;
  const int offset = MaxOffset();
  if (offset <= 0) return cards;
  const int overflow = AddCards(count, cards);
  // Far below the top (or still locked) a striker collects without limit;
  // one level below it, only the last upgrade's cards are kept.
  if (offset != 1) return overflow;
  const int requirement = UpgradeCount();
  if (count <= requirement) return overflow;
  const int surplus = saturating::Add(count - requirement, overflow);
  count = requirement;
  return surplus;
}

void Striker::Upgrade(int property) {
  count = std::max(0, saturating::Sub(count, UpgradeCount()));
  level = saturating::Add(level, 1);
  switch (property) {
    case 0: force = saturating::Add(force, 1); break;
    case 1: aim = saturating::Add(aim, 1); break;
    case 2: time = saturating::Add(time, 1); break;
    default: break;
  }
}

}  // namespace DynamicConfig
