#pragma once
// What the home page's slot row shows: the seven slots and the chests in
// them, read from the chest slots' records.

#include <cstdint>
#include <vector>

#include "core/GameTypes.h"

namespace chest_row {

inline constexpr int kSlotCount = 7;

struct ChestView {
  ChestType type = ChestType::Free0;
  ChestState state = ChestState::Idle;
  std::int64_t secondsLeft = 0;  // the whole wait while idle, 0 once ready
};

struct RowView {
  std::vector<bool> unlocked;    // per slot, in row order
  std::vector<ChestView> chests;  // in the order they were won; chest k stands in slot k
};

RowView Current();
// Awards a chest for the test tools; false when the row is full.
bool AddTestChest(ChestType type);

}  // namespace chest_row
