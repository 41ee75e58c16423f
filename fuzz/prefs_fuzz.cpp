// Arbitrary bytes as the preference file: loading never crashes, an
// unreadable file is kept aside byte for byte, and whatever loads saves and
// reloads to the same entries.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/base/Log.h"
#include "engine/prefs/Preferences.h"

namespace {

void Check(bool condition, const char* what) {
  if (!condition) {
    engine::LogError(std::string("prefs_fuzz: ") + what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::QuietLogs();

  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = "/data/prefs.json";
  engine::MemoryFileSystem disk;
  disk.files[path] = bytes;

  engine::Preferences prefs(path, &disk);
  if (!prefs.SetAsidePath().empty()) {
    Check(prefs.Entries().empty(), "an unreadable file must leave the store empty");
    Check(disk.files.at(prefs.SetAsidePath()) == bytes, "the kept copy must hold the original bytes");
    Check(disk.files.count(path) == 0, "the unreadable file must have been moved");
    return 0;
  }

  // Every getter copes with every kind of stored value.
  for (const auto& [key, value] : prefs.Entries().items()) {
    (void)prefs.GetInt(key, 0);
    (void)prefs.GetFloat(key, 0.0f);
    (void)prefs.GetString(key, "");
    Check(prefs.HasKey(key), "a listed key must be present");
  }

  Check(prefs.Save(), "saving to memory cannot fail");
  engine::Preferences reloaded(path, &disk);
  Check(reloaded.SetAsidePath().empty(), "a saved file must load again");
  Check(reloaded.Entries() == prefs.Entries(), "save and reload must give the same entries");
  return 0;
}
