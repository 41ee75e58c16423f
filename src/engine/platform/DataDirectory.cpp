/*
 * Takes the first non-empty folder from the argument, the environment and SDL, then creates it and
 * checks it. When the chosen folder cannot be used the result is empty; the next source is not
 * tried.
 */
#include "engine/platform/DataDirectory.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::string SdlPrefPath() {
  char* path = SDL_GetPrefPath("Carrom", "Carrom");
  if (path == nullptr) {
    LogError(std::string("platform: no per-user data folder (") + SDL_GetError() +
             "); pass --data-dir DIR or set CARROM_DATA_DIR");
    return {};
  }
  std::string result(path);
  SDL_free(path);
  return result;
}

}  // namespace

std::string DataDirectory(const std::string& overrideDir) {
  std::string folder = overrideDir;
  if (folder.empty()) {
    const char* fromEnvironment = std::getenv("CARROM_DATA_DIR");
    if (fromEnvironment != nullptr) folder = fromEnvironment;
  }
  if (folder.empty()) folder = SdlPrefPath();
  if (folder.empty()) return {};

  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The check overwrites error, so the message below gives the system's reason if there is one,
  // and "not a directory" otherwise.
  if (error || !std::filesystem::is_directory(folder, error)) {
    LogError("platform: cannot use data folder " + folder + ": " +
             (error ? error.message() : std::string("not a directory")) + "; choose another with --data-dir DIR");
    return {};
  }
  // Callers can append a file name directly: "/tmp/x" becomes "/tmp/x/".
  if (folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace engine
