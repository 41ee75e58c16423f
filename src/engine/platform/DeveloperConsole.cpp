#include "engine/platform/DeveloperConsole.h"

namespace engine {

// The desktop keeps its records in the data folder, readable as they are.
void ShowInDeveloperConsole(const std::string& line) { (void)line; }

}  // namespace engine
