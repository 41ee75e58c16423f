// A page opens in a new tab, so the game stays where it was; a mailto:
// address goes to the page itself, which hands it to the mail app without
// leaving (a new tab would stay behind empty). web/library_platform.js.
#include "engine/platform/SystemOpen.h"

#include "engine/base/Log.h"

extern "C" int carrom_platform_open(const char* url);

namespace engine {

bool OpenWithSystem(const std::string& url) {
  if (carrom_platform_open(url.c_str()) != 0) return true;
  LogWarning("platform: the browser could not be asked to open " + url);
  return false;
}

}  // namespace engine
