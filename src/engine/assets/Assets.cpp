/*
 * Builds the resource holders on one shared paths_, which must stay declared first, and converts
 * text measurements to whole pixels.
 */
#include "engine/assets/Assets.h"

#include <cmath>

namespace engine {

Assets::Assets(std::string assetsDir)
    : paths_(std::move(assetsDir)), pictures_(paths_), fonts_(paths_), sounds_(paths_), texts_(paths_) {}

Vector2 Assets::Measure(const std::string& text, const std::string& font, float size, float wrapWidth) {
  int pixelSize = static_cast<int>(std::lround(size));
  // Rounded down so wrapped lines never exceed the given width; 0 stands for no width.
  int wrap = wrapWidth > 0.0f ? static_cast<int>(std::floor(wrapWidth)) : 0;
  return fonts_.Measure(text, font, pixelSize, wrap);
}

}  // namespace engine
