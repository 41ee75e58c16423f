/*
 * Picks an unused stamped name and writes the given contents there atomically; the name is
 * returned only once the write has succeeded.
 */
#include "data/RepairedCopy.h"

#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/FileSystem.h"

namespace RepairedCopy {

std::string Keep(engine::FileSystem& fileSystem, const std::string& path, const std::string& contents,
                 std::string& error) {
  const std::string target = engine::FreeStampedName(fileSystem, path, "repaired");
  if (!engine::WriteFileAtomically(fileSystem, target, contents, error)) return {};
  return target;
}

}  // namespace RepairedCopy
