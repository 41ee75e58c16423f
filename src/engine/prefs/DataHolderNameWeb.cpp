// In the browser the other holder is a tab: every tab reports the same
// process id, so the id in the lock file says nothing about which one.
#include <string>

#include "engine/prefs/DataFolderLock.h"

namespace engine {

std::string DescribeOtherDataHolder(long) { return "another tab of this game"; }

}  // namespace engine
