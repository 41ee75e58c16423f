/*
 * Holds the one process-wide preference store, made in memory on first use and replaced whole by
 * OpenPrefs or a process reset.
 */
#include <memory>

#include "engine/base/ProcessReset.h"
#include "engine/prefs/Preferences.h"

namespace engine {
namespace {

std::unique_ptr<Preferences>& Instance() {
  static std::unique_ptr<Preferences> instance = [] {
    RegisterProcessReset("engine.prefs", [] { Instance() = std::make_unique<Preferences>(); });
    return std::make_unique<Preferences>();
  }();
  return instance;
}

}  // namespace

Preferences& Prefs() { return *Instance(); }

Preferences& OpenPrefs(const std::string& path, FileSystem* fileSystem) {
  // The old store is destroyed here, so a reference taken earlier from Prefs() must not be used
  // afterwards.
  Instance() = std::make_unique<Preferences>(path, fileSystem);
  return *Instance();
}

}  // namespace engine
