#include "ui/home/ChestRowSource.h"

#include "engine/base/Log.h"

namespace chest_row {

RowView Current() {
  RowView row;
  row.unlocked = {true, true, true, false, false, false, false};
  row.chests = {{ChestType::Free0, ChestState::Idle, 30}, {ChestType::Free0, ChestState::Idle, 60}};
  return row;
}

bool AddTestChest(ChestType type) {
  engine::LogInfo("test chest of type " + std::to_string(static_cast<int>(type)) +
                  " not awarded: the chest slots are not in this build yet");
  return false;
}

}  // namespace chest_row
