#pragma once
// GameData's process-wide state, shared by its source files only.

#include <optional>
#include <string>
#include <vector>

#include "data/SaveRecords.h"
#include "data/StaticConfig.h"

namespace engine {
class FileSystem;
}

namespace game_data_detail {

struct State {
  std::string dataDirectory;
  std::string assetsDirectory;
  engine::FileSystem* fileSystem = nullptr;
  std::optional<Data> data;
  std::optional<StaticConfig::EquipData> equipConfig;
  std::optional<std::vector<std::string>> names;
  std::string setAsidePath;
  std::string repairedCopyPath;
  // False when an unreadable file could not be moved aside or read at all,
  // or a repaired one could not be copied: writing would replace it, so
  // this run plays from memory.
  bool writable = true;
  bool warnedNotPersistent = false;
  // The decided match's statistics are kept (by its settlement), so the
  // "GameOver" that follows records nothing twice. Cleared by "GamePlay".
  bool resultRecorded = false;
  // A pot left in play by an earlier run was looked for (once per process).
  bool staleStakeChecked = false;
  // While above 0, SaveData only notes that a save is due: operations that
  // must reach the disk together (a chest reward and its surplus gems) end
  // with one save.
  int savesHeld = 0;
};

State& GetState();
engine::FileSystem& Files();

}  // namespace game_data_detail
