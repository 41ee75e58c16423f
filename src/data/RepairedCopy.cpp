#include "data/RepairedCopy.h"

#include <cstdio>

#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/FileSystem.h"
#include "engine/time/DeviceClock.h"

namespace RepairedCopy {

std::string Keep(engine::FileSystem& fileSystem, const std::string& path, const std::string& contents,
                 std::string& error) {
  const engine::DateTime now = engine::DeviceTime().Now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                now.minute, now.second);
  const std::string base = path + ".repaired-" + stamp;
  std::string target = base;
  for (int counter = 2; fileSystem.Exists(target); ++counter) target = base + "-" + std::to_string(counter);
  if (!engine::WriteFileAtomically(fileSystem, target, contents, error)) return {};
  return target;
}

}  // namespace RepairedCopy
