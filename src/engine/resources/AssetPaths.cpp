#include "engine/resources/AssetPaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

bool IsFile(const std::string& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

AssetPaths::AssetPaths(std::string assetsDir) : root_(assetsDir.empty() ? DefaultRoot() : std::move(assetsDir)) {
  while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

std::string AssetPaths::DefaultRoot() {
  if (const char* env = std::getenv("CARROM_ASSETS_DIR"); env != nullptr && *env != '\0') return env;
#ifdef CARROM_ASSETS_DIR
  return CARROM_ASSETS_DIR;
#else
  return "assets";
#endif
}

std::string AssetPaths::FullPath(const std::string& path) const { return root_ + "/" + path; }

std::optional<std::string> AssetPaths::Find(const std::string& path,
                                            std::initializer_list<const char*> extensions) const {
  if (path.empty()) return std::nullopt;
  const std::string base = FullPath(path);
  for (const char* ext : extensions) {
    std::string candidate = base + ext;
    if (IsFile(candidate)) return candidate;
  }
  if (IsFile(base)) return base;
  return std::nullopt;
}

}  // namespace engine
