#pragma once
// A line for whoever looks at the game from outside while it runs. A
// browser has a console beside every page, where its developer looks first
// (the data folder there is IndexedDB, out of plain sight); the desktop's
// records are already plain files, so it shows nothing more.

#include <string>

namespace engine {

void ShowInDeveloperConsole(const std::string& line);

}  // namespace engine
