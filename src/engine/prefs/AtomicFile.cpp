#include "engine/prefs/AtomicFile.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "engine/prefs/DataReadOnly.h"
#include "engine/time/DeviceClock.h"

namespace engine {
namespace {

constexpr const char* kTemporaryMark = ".tmp-";
// Names already taken are skipped; this many in a row means something is
// wrong with the folder rather than bad luck.
constexpr int kNameAttempts = 100;

std::string NextTemporaryName(const std::string& path) {
  static std::atomic<unsigned long> counter{0};
  return path + kTemporaryMark + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

bool AllDigits(const std::string& text, std::size_t from, std::size_t to) {
  if (from >= to) return false;
  for (std::size_t i = from; i < to; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

std::string ReadOnlyError(const std::string& path) {
  return "not writing " + path + ": " + DataReadOnlyReason();
}

}  // namespace

bool WriteFileAtomically(FileSystem& fileSystem, const std::string& path, const std::string& contents,
                         std::string& error) {
  if (DataReadOnly()) {
    error = ReadOnlyError(path);
    return false;
  }
  // Same folder as the target: rename is only atomic within one file system.
  std::string temporary;
  CreateStatus created = CreateStatus::Exists;
  for (int attempt = 0; attempt < kNameAttempts && created == CreateStatus::Exists; ++attempt) {
    temporary = NextTemporaryName(path);
    created = fileSystem.CreateSynced(temporary, contents, error);
  }
  if (created == CreateStatus::Exists) error = "no free temporary name beside " + path;
  if (created != CreateStatus::Ok) {
    error += "; the previous file is intact";
    return false;
  }
  if (!fileSystem.Rename(temporary, path, error)) {
    // A rename either happens whole or not at all, so while the temporary
    // is still there `path` was not touched. Gone, it may have been moved
    // into place after all (a network file system reporting a late error).
    if (fileSystem.Exists(temporary)) {
      fileSystem.Remove(temporary);
      error += "; the previous file is intact";
    } else {
      error += "; the temporary is gone, so " + path + " may already hold the new contents";
    }
    return false;
  }
  fileSystem.SyncFolderOf(path);
  return true;
}

bool IsAtomicWriteTemporary(const std::string& name) {
  // <file>.tmp-<digits>-<digits>
  const auto mark = name.rfind(kTemporaryMark);
  if (mark == std::string::npos || mark == 0) return false;
  const std::size_t numbers = mark + std::char_traits<char>::length(kTemporaryMark);
  const auto dash = name.find('-', numbers);
  return dash != std::string::npos && AllDigits(name, numbers, dash) && AllDigits(name, dash + 1, name.size());
}

std::string FreeStampedName(FileSystem& fileSystem, const std::string& path, const std::string& kind) {
  const DateTime now = DeviceTime().Now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                now.minute, now.second);
  const std::string base = path + "." + kind + "-" + stamp;
  std::string target = base;
  for (int counter = 2; fileSystem.Exists(target); ++counter) target = base + "-" + std::to_string(counter);
  return target;
}

std::string SetAsideUnreadable(FileSystem& fileSystem, const std::string& path, std::string& error) {
  if (DataReadOnly()) {
    error = ReadOnlyError(path);
    return {};
  }
  const std::string target = FreeStampedName(fileSystem, path, "corrupt");
  if (!fileSystem.Rename(path, target, error)) return {};
  fileSystem.SyncFolderOf(target);
  return target;
}

}  // namespace engine
