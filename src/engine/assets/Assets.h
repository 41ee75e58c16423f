#pragma once
// The game's packaged resources by the paths the game uses: pictures
// ("Game/Puck/Red"), fonts, sounds ("AudioClip/click") and text resources
// ("english_name"). One instance is made at start-up and lent to the
// renderer, the audio players and the measuring of text; it must outlive
// them. Everything here fails soft: a logged message and a safe value.

#include <optional>
#include <string>

#include "engine/resources/AssetPaths.h"
#include "engine/assets/Fonts.h"
#include "engine/assets/Pictures.h"
#include "engine/assets/Sounds.h"
#include "engine/resources/TextResources.h"
#include "engine/node/DrawList.h"

namespace engine {

class Assets : public TextMeasurer {
 public:
  // An empty folder means $CARROM_ASSETS_DIR, else the folder built in.
  explicit Assets(std::string assetsDir = "");
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  const std::string& Root() const { return paths_.Root(); }

  // Pictures
  bool Exists(const std::string& path) const { return pictures_.Exists(path); }
  std::optional<Vector2> NaturalSize(const std::string& path) { return pictures_.NaturalSize(path); }
  SurfacePtr LoadSurface(const std::string& path, int width = 0, int height = 0) {
    return pictures_.LoadSurface(path, width, height);
  }
  // Not kept in the picture cache: for the renderer, whose textures hold the pixels.
  SurfacePtr TakeSurface(const std::string& path, int width = 0, int height = 0) {
    return pictures_.TakeSurface(path, width, height);
  }
  Pictures& PictureCache() { return pictures_; }

  // Text
  Vector2 Measure(const std::string& text, const std::string& font, float size, float wrapWidth) override;
  Fonts& FontLibrary() { return fonts_; }

  // Sounds
  Mix_Chunk* LoadSound(const std::string& path) { return sounds_.Load(path); }
  Sounds& SoundLibrary() { return sounds_; }

  // Text resources
  std::optional<std::string> LoadText(const std::string& path) const { return texts_.LoadText(path); }
  std::optional<nlohmann::json> LoadJson(const std::string& path) const { return texts_.LoadJson(path); }

 private:
  AssetPaths paths_;
  Pictures pictures_;
  Fonts fonts_;
  Sounds sounds_;
  TextResources texts_;
};

}  // namespace engine
