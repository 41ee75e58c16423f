#pragma once
// Safe replacement of the player's files (preferences, save file): a reader
// sees the old file or the new one, never half of either; a file that cannot
// be read is moved aside, never overwritten.

#include <string>

#include "engine/prefs/FileSystem.h"

namespace engine {

// Writes a temporary file of its own beside `path`
// ("<path>.tmp-<process id>-<counter>", created exclusively, so no other
// writer can be writing into it), flushes it to the disk and renames it
// over `path`. On failure the temporary is gone and error says what went
// wrong, ending with whether `path` is known to be untouched. Refused while
// the data folder is read-only (DataReadOnly).
bool WriteFileAtomically(FileSystem& fileSystem, const std::string& path, const std::string& contents,
                         std::string& error);

// Whether `name` (a file name, no folder) is one of the temporaries that
// WriteFileAtomically makes: what a writer that died mid-save leaves behind.
bool IsAtomicWriteTemporary(const std::string& name);

// "<path>.<kind>-YYYYMMDD-HHMMSS" (device time), with "-2", "-3", ... added
// when that name is taken: a name for a kept copy that never replaces an
// earlier one.
std::string FreeStampedName(FileSystem& fileSystem, const std::string& path, const std::string& kind);

// Moves an unreadable file to "<path>.corrupt-YYYYMMDD-HHMMSS" (device
// time), adding "-2", "-3", ... when that name is taken, so no earlier copy
// is ever replaced. Returns the new name, or "" with error set (also while
// the data folder is read-only).
std::string SetAsideUnreadable(FileSystem& fileSystem, const std::string& path, std::string& error);

}  // namespace engine
