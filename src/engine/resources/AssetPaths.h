#pragma once
// Maps the resource paths the game uses ("Game/Puck/Red", "AudioClip/click")
// to files under the assets folder, trying the file kinds a resource may be
// stored as.

#include <initializer_list>
#include <optional>
#include <string>

namespace engine {

class AssetPaths {
 public:
  // An empty folder means $CARROM_ASSETS_DIR, else the folder built in.
  explicit AssetPaths(std::string assetsDir = "");

  const std::string& Root() const { return root_; }

  // The first existing file among <root>/<path><ext> for the extensions in
  // order, then <root>/<path> itself when it already names a file.
  std::optional<std::string> Find(const std::string& path, std::initializer_list<const char*> extensions) const;

  // <root>/<path>, whether or not it exists (for messages).
  std::string FullPath(const std::string& path) const;

  // The folder used when none is given.
  static std::string DefaultRoot();

 private:
  std::string root_;
};

}  // namespace engine
