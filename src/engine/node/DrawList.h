#pragma once
// What the node tree hands to a renderer each frame: a flat list of draw
// commands in painting order. The tree knows nothing of SDL and the
// renderer knows nothing of nodes; this list is the whole contract.
//
// Coordinates are layout units of the 1080 × 1920 design canvas with the
// origin at the top-left corner and y growing downwards (the renderer only
// scales them to the window).

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"

namespace engine {

// The design canvas every layout is made for; outputs scale it to fit.
inline constexpr float kCanvasWidth = 1080.0f;
inline constexpr float kCanvasHeight = 1920.0f;

struct Rect {
  float x = 0.0f;  // left
  float y = 0.0f;  // top
  float w = 0.0f;
  float h = 0.0f;

  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  bool operator==(const Rect&) const = default;
};

// How much of an image is shown (progress bars, countdown rings). Disc
// shows the circle inscribed in the quad whatever the amount above 0 (a
// square portrait in a round frame).
enum class FillMethod { None, Horizontal, Vertical, Radial360, Disc };

struct DrawImage {
  std::string path;        // resource path ("Game/Puck/Red"); empty = plain colour quad
  Vector2 center;          // centre of the quad on the canvas
  Vector2 size;            // width and height before rotation
  float rotation = 0.0f;   // degrees, clockwise on screen, about the centre
  Color tint;              // multiplied with the picture; alpha includes group opacity
  bool flipX = false;
  bool flipY = false;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1.0f;      // 0..1
  bool fillClockwise = true;    // Radial360: from the top, clockwise
  bool fillFromEnd = false;     // Horizontal: from the right; Vertical: from the top
  std::optional<Rect> clip;     // clip mask rectangle, canvas units

  bool operator==(const DrawImage&) const = default;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// A two-colour gradient across a text's letters: each corner of the text
// quad gets a colour (blended across the quad), multiplied with the
// text's own colour.
enum class GradientDirection { Vertical = 0, Horizontal = 1, LeftUpToRightDown = 2, LeftDownToRightUp = 3 };

struct TextGradient {
  Color startColor = Color::White();
  Color endColor = Color::Black();
  GradientDirection direction = GradientDirection::Vertical;

  // Top left, top right, bottom right, bottom left.
  std::array<Color, 4> CornerColors() const {
    const Color s = startColor, e = endColor;
    switch (direction) {
      case GradientDirection::Vertical: return {s, s, e, e};
      case GradientDirection::Horizontal: return {s, e, e, s};
      case GradientDirection::LeftUpToRightDown: return {s, e, s, e};
      case GradientDirection::LeftDownToRightUp: return {e, s, e, s};
    }
    return {s, s, e, e};
  }
  bool operator==(const TextGradient&) const = default;
};

struct DrawText {
  std::string text;       // UTF-8
  std::string font;       // font resource name ("" = the default face for the text's script)
  float size = 32.0f;     // pixel size in layout units
  Color color;
  Rect box;               // the text's rectangle on the canvas (unrotated)
  float rotation = 0.0f;  // degrees, clockwise, about the box centre
  HorizontalAlign align = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;      // wrap at the box width
  std::optional<Color> outline;  // a 2-unit outline when set
  std::optional<Rect> clip;

  std::optional<TextGradient> gradient;  // corner colours over the whole text
  bool operator==(const DrawText&) const = default;
};

using DrawCommand = std::variant<DrawImage, DrawText>;

struct DrawList {
  Color clearColor = Color::Black();
  std::vector<DrawCommand> commands;
};

// Measures shaped text; the assets layer implements it with real fonts,
// tests may use a fixed-width stand-in.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Size in layout units of `text` at `size`; with wrapWidth > 0 the text
  // wraps at that width and the height covers every line.
  virtual Vector2 Measure(const std::string& text, const std::string& font, float size, float wrapWidth) = 0;
};

}  // namespace engine
