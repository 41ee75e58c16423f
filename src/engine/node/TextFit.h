#pragma once
// Laying a label's text into its box so that it never leaves it: the
// largest font size, from the label's own down to a minimum, at which the
// text fits, on one line or in balanced lines; and when nothing fits even
// at the minimum, as much as the box holds, ending in an ellipsis.
//
// A single-line label first shrinks on one line and only then breaks into
// lines; a label made for several lines takes lines before it shrinks.

#include <string>
#include <string_view>

#include "engine/base/Vector.h"
#include "engine/node/DrawList.h"

namespace engine {

struct TextFitRequest {
  std::string_view text;
  std::string font;
  float size = 32.0f;     // the label's own font size, layout units
  float minSize = 24.0f;  // smallest size it may shrink to (never above `size`)
  Vector2 box;            // the label's box, layout units
  bool multiLine = false;  // the label is made for several lines
};

struct FittedText {
  std::string text;        // what to draw, its lines joined by '\n'
  float size = 0.0f;       // the font size it is drawn at
  Vector2 extent;          // the drawn block's size
  bool shortened = false;  // some of the text could not be shown

  // Within a hundredth of a unit, so rounding in a measurer never decides.
  static constexpr float kTolerance = 0.01f;
  static bool Within(Vector2 extent, Vector2 box) {
    return extent.x <= box.x + kTolerance && extent.y <= box.y + kTolerance;
  }
  bool FitsIn(Vector2 box) const { return Within(extent, box); }
};

// Sizes are tried in whole units (the pixel sizes of the 1080-wide layout).
// A box with a side of 0 or less has nothing to fit into: the text comes
// back as it is (up to what the canvas could show), at its own size.
FittedText FitText(const TextFitRequest& request, TextMeasurer& measurer);

}  // namespace engine
