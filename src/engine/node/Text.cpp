/*
 * Measures a string through the current measurer and turns it into one draw command in canvas
 * space. With fitting on, size and line breaks come from a cached layout; otherwise the raw text
 * goes out with the wrap flag.
 */
#include "engine/node/Text.h"

#include "engine/node/Node.h"
#include "engine/node/TextMeasure.h"
#include "engine/node/TextWrap.h"

namespace engine {

Vector2 Text::PreferredSize() const { return PreferredSizeAt(wrap_ ? GetNode().Size().x : 0.0f); }

const FittedText& Text::Fitted() const {
  Vector2 box = GetNode().Size();
  TextMeasurer& measurer = CurrentTextMeasurer();
  // Setters drop the cache when text or style changes, but the node's box and the process-wide
  // measurer change without telling this object, so both are compared here.
  if (!fitted_ || fitted_->box != box || fitted_->measurer != &measurer) {
    TextFitRequest request{text_, font_, fontSize_, minFontSize_, box, wrap_};
    fitted_ = FitCache{box, &measurer, FitText(request, measurer)};
  }
  return fitted_->layout;
}

Vector2 Text::PreferredSizeAt(float width) const {
  return CurrentTextMeasurer().Measure(text_, font_, fontSize_, width);
}

void Text::AppendDrawCommands(const DrawContext& context, DrawList& list) const {
  if (text_.empty()) return;
  Rect rect = GetNode().LocalRect();
  Vector2 scale = context.world.Scale();
  // Only the centre goes through the full transform; the box is rebuilt unrotated around it and
  // the rotation is passed separately.
  Vector2 centre = CanvasFromWorld(context.world.Apply({rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}));
  float w = rect.w * scale.x, h = rect.h * scale.y;
  DrawText draw;
  if (fit_) {
    const FittedText& fitted = Fitted();
    // Line breaks are already in the fitted text as '\n'.
    draw.text = fitted.text;
    draw.size = fitted.size * scale.y;
  } else {
    draw.size = fontSize_ * scale.y;
    // Nothing past the canvas can show, so a huge text is not copied on.
    draw.text = std::string(ShowablePrefix(text_, draw.size, kCanvasWidth, kCanvasHeight));
    draw.wrap = wrap_;
  }
  draw.font = font_;
  draw.color = DrawColor(context);
  draw.box = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
  draw.rotation = -context.world.RotationDegrees();
  draw.align = align_;
  draw.verticalAlign = verticalAlign_;
  if (outline_) {
    Color outline = *outline_;
    // Fades a copy: 0.8 at context alpha 0.5 draws at 0.4.
    outline.a *= context.alpha;
    draw.outline = outline;
  }
  draw.clip = context.clip;
  draw.gradient = gradient_;
  list.commands.emplace_back(std::move(draw));
}

}  // namespace engine
