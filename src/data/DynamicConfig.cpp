#include "data/DynamicConfig.h"

#include <algorithm>
#include <cstddef>

#include "core/ShareClass.h"

namespace DynamicConfig {

void Equip::Unlock() {
  unlock = true;
  count -= UpgradeCount();
}

int Equip::GetReward(int cards) {
  if (unlock) return cards;
  count += cards;
  if (count < kCardsToUnlock) return 0;
  const int surplus = count - kCardsToUnlock;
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

void Striker::Unlock() {
  // The requirement is read at level 0, before the level changes.
  Equip::Unlock();
  level = 1;
}

int Striker::GetReward(int cards) {
  const int offset = MaxOffset();
  if (offset <= 0) return cards;
  count += cards;
  // Far below the top (or still locked) a striker collects without limit;
  // one level below it, only the last upgrade's cards are kept.
  if (offset != 1) return 0;
  const int requirement = UpgradeCount();
  if (count <= requirement) return 0;
  const int surplus = count - requirement;
  count = requirement;
  return surplus;
}

void Striker::Upgrade(int property) {
  count = std::max(0, count - UpgradeCount());
  ++level;
  switch (property) {
    case 0: ++force; break;
    case 1: ++aim; break;
    case 2: ++time; break;
    default: break;
  }
}

}  // namespace DynamicConfig
