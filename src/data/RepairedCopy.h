#pragma once
// A save file that could be read but not taken as it stood is copied, byte
// for byte, before the repaired tree is first written over it: the player
// (or support) can always go back to what the file held.

#include <string>

namespace engine {
class FileSystem;
}

namespace RepairedCopy {

// Writes `contents` (the file as it was read) atomically to
// "<path>.repaired-YYYYMMDD-HHMMSS" (device time), adding "-2", "-3", ...
// when that name is taken, so no earlier copy is replaced. Returns the
// name, or "" with `error` set.
std::string Keep(engine::FileSystem& fileSystem, const std::string& path, const std::string& contents,
                 std::string& error);

}  // namespace RepairedCopy
