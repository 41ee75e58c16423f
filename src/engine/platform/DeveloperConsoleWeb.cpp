// The browser's console (web/library_platform.js), as one line.
#include "engine/platform/DeveloperConsole.h"

extern "C" void carrom_platform_console(const char* line);

namespace engine {

void ShowInDeveloperConsole(const std::string& line) { carrom_platform_console(line.c_str()); }

}  // namespace engine
