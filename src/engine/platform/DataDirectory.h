#pragma once
// The folder that holds the player's files (save file, preferences).

#include <string>

namespace engine {

// overrideDir (--data-dir) if not empty, else $CARROM_DATA_DIR if set and
// not empty, else SDL's per-user folder for the game
// (~/.local/share/Carrom/Carrom/ on Linux). The folder is created if
// missing. Returned with a trailing '/', or "" (logged with the reason)
// when no usable folder could be made.
std::string DataDirectory(const std::string& overrideDir = "");

}  // namespace engine
