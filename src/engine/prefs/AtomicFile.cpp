#include "engine/prefs/AtomicFile.h"

#include <cstdio>

#include "engine/time/DeviceClock.h"

namespace engine {

bool WriteFileAtomically(FileSystem& fileSystem, const std::string& path, const std::string& contents,
                         std::string& error) {
  // Same folder as the target: rename is only atomic within one file system.
  const std::string temporary = path + ".tmp";
  if (!fileSystem.WriteSynced(temporary, contents, error) || !fileSystem.Rename(temporary, path, error)) {
    fileSystem.Remove(temporary);
    return false;
  }
  fileSystem.SyncFolderOf(path);
  return true;
}

std::string SetAsideUnreadable(FileSystem& fileSystem, const std::string& path, std::string& error) {
  const DateTime now = DeviceTime().Now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                now.minute, now.second);
  const std::string base = path + ".corrupt-" + stamp;
  std::string target = base;
  for (int counter = 2; fileSystem.Exists(target); ++counter) target = base + "-" + std::to_string(counter);
  if (!fileSystem.Rename(path, target, error)) return {};
  fileSystem.SyncFolderOf(target);
  return target;
}

}  // namespace engine
