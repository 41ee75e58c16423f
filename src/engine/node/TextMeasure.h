#pragma once
// The process-wide text measurer that Text::PreferredSize asks. The assets
// layer installs one backed by real fonts; until then (and in tests) a
// fixed-width stand-in answers, so layout code works without fonts.

#include "engine/node/DrawList.h"

namespace engine {

// Every code point is 0.5 × size wide, every line 1.2 × size high; wraps at
// spaces (or inside a word longer than the width) and at '\n'.
class FixedWidthTextMeasurer : public TextMeasurer {
 public:
  static constexpr float kAdvance = 0.5f;
  static constexpr float kLineHeight = 1.2f;
  Vector2 Measure(const std::string& text, const std::string& font, float size, float wrapWidth) override;
};

// nullptr restores the fixed-width stand-in. The measurer must outlive its use.
void SetTextMeasurer(TextMeasurer* measurer);
TextMeasurer& CurrentTextMeasurer();

}  // namespace engine
