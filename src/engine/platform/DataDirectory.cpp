#include "engine/platform/DataDirectory.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/prefs/FileSystem.h"

namespace engine {
namespace {

constexpr const char* kPerUserFolder = "Carrom/Carrom/";

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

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

// SDL takes XDG_DATA_HOME as it stands, so an empty one would put the
// player's files in /Carrom/Carrom/. The XDG rules say an empty or relative
// value counts as unset, which means ~/.local/share.
std::string PerUserFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome == nullptr || IsAbsolute(dataHome)) return SdlPrefPath();
  const char* home = std::getenv("HOME");
  if (!IsAbsolute(home)) {
    LogError("platform: XDG_DATA_HOME is not an absolute folder and HOME is not set; "
             "pass --data-dir DIR or set CARROM_DATA_DIR");
    return {};
  }
  return std::string(home) + "/.local/share/" + kPerUserFolder;
}

// Like mkdir -p, but every folder it makes is private to the player, as
// SDL makes its own; folders that exist already keep their modes.
bool MakeFolders(const std::string& folder, std::string& error) {
  std::string prefix;
  std::size_t from = 0;
  while (from <= folder.size()) {
    const std::size_t slash = folder.find('/', from);
    const std::size_t end = slash == std::string::npos ? folder.size() : slash;
    prefix = folder.substr(0, end);
    from = end + 1;
    if (prefix.empty() || prefix.back() == '/') continue;
    if (::mkdir(prefix.c_str(), kPlayerFolderMode) != 0 && errno != EEXIST) {
      error = "cannot create " + prefix + ": " + std::strerror(errno);
      return false;
    }
  }
  std::error_code status;
  if (!std::filesystem::is_directory(folder, status)) {
    error = "not a directory";
    return false;
  }
  return true;
}

}  // namespace

std::string DataDirectory(const std::string& overrideDir) {
  std::string folder = overrideDir;
  if (folder.empty()) {
    const char* fromEnvironment = std::getenv("CARROM_DATA_DIR");
    if (fromEnvironment != nullptr) folder = fromEnvironment;
  }
  if (folder.empty()) folder = PerUserFolder();
  if (folder.empty()) return {};

  std::string error;
  if (!MakeFolders(folder, error)) {
    LogError("platform: cannot use data folder " + folder + ": " + error + "; choose another with --data-dir DIR");
    return {};
  }
  if (folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace engine
