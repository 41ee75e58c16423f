#pragma once
// A UTF-8 string drawn in its node's rectangle. Sizes are measured by the
// process-wide TextMeasurer (see TextMeasure.h).
//
// A label whose text varies (a notice, a name, a translated sentence) turns
// Fit on: its text then never leaves the box. It shrinks from FontSize down
// to MinFontSize and breaks into balanced lines (see TextFit.h); what still
// does not fit is cut with an ellipsis. The layout is kept until the text,
// its style or the box changes.

#include <optional>
#include <string>

#include "engine/node/Graphic.h"
#include "engine/node/TextFit.h"

namespace engine {

class Text : public Graphic {
 public:
  Text() = default;
  explicit Text(std::string text) : text_(std::move(text)) {}

  // The smallest size a fitting label shrinks to: small print on a phone.
  static constexpr float kMinFontSize = 24.0f;

  const std::string& String() const { return text_; }
  void SetText(std::string text) {
    text_ = std::move(text);
    fitted_.reset();
  }
  // "" is the default face for the text's script.
  const std::string& Font() const { return font_; }
  void SetFont(std::string font) {
    font_ = std::move(font);
    fitted_.reset();
  }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) {
    fontSize_ = size;
    fitted_.reset();
  }
  HorizontalAlign Align() const { return align_; }
  void SetAlign(HorizontalAlign align) { align_ = align; }
  VerticalAlign VerticalAlignment() const { return verticalAlign_; }
  void SetVerticalAlign(VerticalAlign align) { verticalAlign_ = align; }
  // Wrap at the node's width.
  bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap) {
    wrap_ = wrap;
    fitted_.reset();
  }
  // Keep the text inside the node's box (see above). With Wrap on, the
  // label takes lines before it shrinks; without, it shrinks first.
  bool Fit() const { return fit_; }
  void SetFit(bool fit) { fit_ = fit; }
  float MinFontSize() const { return minFontSize_; }
  void SetMinFontSize(float size) {
    minFontSize_ = size;
    fitted_.reset();
  }
  // How the text lies in the node's box when it fits (whatever Fit() says).
  const FittedText& Fitted() const;
  const std::optional<Color>& Outline() const { return outline_; }
  void SetOutline(std::optional<Color> outline) { outline_ = outline; }
  // A colour gradient over the letters (TextGradient); none by default.
  const std::optional<TextGradient>& Gradient() const { return gradient_; }
  void SetGradient(std::optional<TextGradient> gradient) { gradient_ = gradient; }

  // Layout units the text needs: on one line, or wrapped at the node's
  // width when Wrap() is on.
  Vector2 PreferredSize() const;
  // Wrapped at `width` (0 = one line), whatever Wrap() says.
  Vector2 PreferredSizeAt(float width) const;

  void AppendDrawCommands(const DrawContext& context, DrawList& list) const override;

 private:
  std::string text_;
  std::string font_;
  float fontSize_ = 32.0f;
  HorizontalAlign align_ = HorizontalAlign::Center;
  VerticalAlign verticalAlign_ = VerticalAlign::Middle;
  bool wrap_ = false;
  bool fit_ = false;
  float minFontSize_ = kMinFontSize;
  std::optional<Color> outline_;
  std::optional<TextGradient> gradient_;

  struct FitCache {
    Vector2 box;
    const TextMeasurer* measurer = nullptr;
    FittedText layout;
  };
  mutable std::optional<FitCache> fitted_;
};

}  // namespace engine
