/*
 * Turns a resource path and a list of extensions into the first regular file that exists, or
 * nullopt. Both roots are settled once, in the constructor; Find then asks the filesystem again on
 * each call, so files added later are seen.
 */
#include "engine/resources/AssetPaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

bool IsFile(const std::string& p) {
  // With an error_code, a missing or unreadable path counts as no file instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

// Stops at one character, so "/" stays the filesystem root while "a//" becomes "a".
void TrimTrailingSlashes(std::string& folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
}

std::optional<std::string> FindUnder(const std::string& base, std::initializer_list<const char*> extensions) {
  for (const char* ext : extensions) {
    std::string candidate = base + ext;
    if (IsFile(candidate)) return candidate;
  }
  if (IsFile(base)) return base;
  return std::nullopt;
}

}  // namespace

AssetPaths::AssetPaths(std::string assetsDir, std::string generatedDir)
    : root_(assetsDir.empty() ? DefaultRoot() : std::move(assetsDir)),
      generatedRoot_(generatedDir.empty() ? DefaultGeneratedRoot() : std::move(generatedDir)) {
  // Find compares the roots as strings, so "data/" and "data" must end up equal.
  TrimTrailingSlashes(root_);
  TrimTrailingSlashes(generatedRoot_);
}

std::string AssetPaths::DefaultRoot() {
  if (const char* env = std::getenv("CARROM_ASSETS_DIR"); env != nullptr && *env != '\0') return env;
#ifdef CARROM_ASSETS_DIR
  return CARROM_ASSETS_DIR;
#else
  return "assets";
#endif
}

std::string AssetPaths::DefaultGeneratedRoot() {
  if (const char* env = std::getenv("CARROM_GENERATED_ASSETS_DIR"); env != nullptr && *env != '\0') return env;
#ifdef CARROM_GENERATED_ASSETS_DIR
  return CARROM_GENERATED_ASSETS_DIR;
#else
  return "generated-assets";
#endif
}

std::string AssetPaths::FullPath(const std::string& path) const { return root_ + "/" + path; }

std::optional<std::string> AssetPaths::Find(const std::string& path,
                                            std::initializer_list<const char*> extensions) const {
  if (path.empty()) return std::nullopt;
  // Root outranks extension: a packaged .txt is returned even if the generated folder holds a
  // .json listed first.
  if (auto found = FindUnder(FullPath(path), extensions)) return found;
  // One folder serves as both roots, so a second search would only repeat the misses.
  if (generatedRoot_ == root_) return std::nullopt;
  return FindUnder(generatedRoot_ + "/" + path, extensions);
}

}  // namespace engine
