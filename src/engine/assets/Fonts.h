#pragma once
// Shaped text with real fonts. Latin text uses DejaVu Sans; any part of a
// line written in Devanagari uses Lohit Devanagari with HarfBuzz's
// Devanagari shaper, so vowel signs and conjuncts come out right. A line
// mixing both scripts is laid out and drawn run by run on one baseline.
//
// Font names: "" is the default face, "Bold" the bold one; any other name
// is a file Fonts/<name>.ttf under the assets folder (the default face is
// used, with one log line, when it is missing). Fonts are opened per
// (face, pixel size, outline) and kept in a small cache.

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/resources/AssetPaths.h"
#include "engine/assets/LruCache.h"
#include "engine/assets/SdlHandles.h"
#include "engine/assets/SdlLibraries.h"
#include "engine/assets/Utf8.h"
#include "engine/base/Vector.h"
#include "engine/node/DrawList.h"

namespace engine {

struct TextStyle {
  std::string font;                 // "" = default, "Bold", or a file under Fonts/
  int pixelSize = 32;
  int wrapWidth = 0;                // pixels; 0 = break only at '\n'
  HorizontalAlign align = HorizontalAlign::Left;  // of the lines within the block
  SDL_Color color{255, 255, 255, 255};
  std::optional<SDL_Color> outline;
  int outlinePixels = 2;
  // The largest block worth drawing, in pixels (0 = unbounded): lines
  // beyond it are dropped and lines wider than it cut, ending in an
  // ellipsis, so no surface outgrows what can be seen.
  int maxWidth = 0;
  int maxHeight = 0;
};

class Fonts {
 public:
  explicit Fonts(const AssetPaths& paths);
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // Size in pixels of the text block; zero for empty text.
  Vector2 Measure(std::string_view text, const std::string& font, int pixelSize, int wrapWidth);

  // The text drawn on a transparent ARGB8888 surface the caller owns, no
  // larger than the style's bounds (plus the outline); nullptr when there is
  // nothing to draw or fonts are unavailable.
  SurfacePtr Render(std::string_view text, const TextStyle& style);

  // The lines the text breaks into at this style's width (for tests and
  // for widgets that place a caret).
  std::vector<std::string> Lines(std::string_view text, const std::string& font, int pixelSize, int wrapWidth);

  // The font used for one script of a font name at a pixel size (outline 0),
  // already set up for that script; nullptr when no face can be opened.
  TTF_Font* FontFor(const std::string& font, Script script, int pixelSize, int outline = 0);

  static constexpr const char* kLatinRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kLatinBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr const char* kDevanagari = "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf";

 private:
  struct Face {
    std::string file;
    bool syntheticBold = false;  // the Devanagari face has no bold cut
    bool devanagari = false;
  };
  struct LineMetrics {
    int width = 0;
    int ascent = 0;
    int height = 0;
    int advance = 0;
  };
  Face FaceFor(const std::string& font, Script script);
  TTF_Font* Open(const Face& face, int pixelSize, int outline);
  int LineWidth(std::string_view line, const std::string& font, int pixelSize);
  LineMetrics MeasureLine(std::string_view line, const std::string& font, int pixelSize);

  const AssetPaths& paths_;
  TtfLibrary library_;
  LruCache<std::string, FontPtr> cache_;
  std::unordered_set<std::string> reported_;
};

}  // namespace engine
