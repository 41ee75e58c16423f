// The desktop names the other copy by the process id it wrote into the
// folder's lock file, so the player can find it and close it.
#include <string>

#include "engine/prefs/DataFolderLock.h"

namespace engine {

std::string DescribeOtherDataHolder(long holderProcess) {
  std::string who = "another copy of the game";
  if (holderProcess > 0) who += " (process " + std::to_string(holderProcess) + ")";
  return who;
}

}  // namespace engine
