#pragma once
// A UTF-8 string drawn in its node's rectangle. Sizes are measured by the
// process-wide TextMeasurer (see TextMeasure.h).

#include <optional>
#include <string>

#include "engine/node/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  Text() = default;
  explicit Text(std::string text) : text_(std::move(text)) {}

  const std::string& String() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // "" is the default face for the text's script.
  const std::string& Font() const { return font_; }
  void SetFont(std::string font) { font_ = std::move(font); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  HorizontalAlign Align() const { return align_; }
  void SetAlign(HorizontalAlign align) { align_ = align; }
  VerticalAlign VerticalAlignment() const { return verticalAlign_; }
  void SetVerticalAlign(VerticalAlign align) { verticalAlign_ = align; }
  // Wrap at the node's width.
  bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap) { wrap_ = wrap; }
  const std::optional<Color>& Outline() const { return outline_; }
  void SetOutline(std::optional<Color> outline) { outline_ = outline; }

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
  std::optional<Color> outline_;
};

}  // namespace engine
