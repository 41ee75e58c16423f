#pragma once
// Maps the resource paths the game uses ("Game/Puck/Red", "AudioClip/click")
// to files under the assets folder, trying the file kinds a resource may be
// stored as. Resources made at build time (the synthesised sounds) live in
// a second folder, searched after the packaged one so a packaged file
// always wins.

#include <initializer_list>
#include <optional>
#include <string>

namespace engine {

class AssetPaths {
 public:
  // An empty folder means $CARROM_ASSETS_DIR, else the folder built in; an
  // empty generated folder means $CARROM_GENERATED_ASSETS_DIR, else the
  // build's own generated-assets folder.
  explicit AssetPaths(std::string assetsDir = "", std::string generatedDir = "");

  const std::string& Root() const { return root_; }
  const std::string& GeneratedRoot() const { return generatedRoot_; }

  // The first existing file among <root>/<path><ext> for the extensions in
  // order, then <root>/<path> itself when it already names a file; then the
  // same under the generated root.
  std::optional<std::string> Find(const std::string& path, std::initializer_list<const char*> extensions) const;

  // <root>/<path>, whether or not it exists (for messages).
  std::string FullPath(const std::string& path) const;

  // The folders used when none is given.
  static std::string DefaultRoot();
  static std::string DefaultGeneratedRoot();

 private:
  std::string root_;
  std::string generatedRoot_;
};

}  // namespace engine
