#pragma once
// Safe replacement of the player's files (preferences, save file): a reader
// sees the old file or the new one, never half of either; a file that cannot
// be read is moved aside, never overwritten.

#include <string>

#include "engine/prefs/FileSystem.h"

namespace engine {

// Writes a temporary file beside `path` ("<path>.tmp"), flushes it to the
// disk and renames it over `path`. On failure `path` is untouched, the
// temporary is removed and error says what went wrong.
bool WriteFileAtomically(FileSystem& fileSystem, const std::string& path, const std::string& contents,
                         std::string& error);

// Moves an unreadable file to "<path>.corrupt-YYYYMMDD-HHMMSS" (device
// time), adding "-2", "-3", ... when that name is taken, so no earlier copy
// is ever replaced. Returns the new name, or "" with error set.
std::string SetAsideUnreadable(FileSystem& fileSystem, const std::string& path, std::string& error);

}  // namespace engine
