#pragma once
// Small node builders shared by the home scene, the stake list and their
// popups: localised labels that keep to their box, and picture buttons.
// Colours and sizes follow docs/art-direction.md.

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "game/hud/HudBuild.h"
#include "ui/popups/PopupWidgets.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace ui_parts {

// The table's interface colours (docs/art-direction.md).
inline constexpr engine::Color kCream = hud_build::kCream;
inline constexpr engine::Color kGold = hud_build::kGold;
inline constexpr engine::Color kInk = hud_build::kInk;

// A picture that lets the pointer through.
engine::Image& AddPicture(engine::Node& parent, const std::string& name, const std::string& path,
                          engine::Vector2 position, engine::Vector2 size);
// A label showing the localised `key` (following the language), shrinking
// to fit its box; bold labels get the dark outline.
engine::Text& AddLabel(engine::Node& parent, const std::string& name, const std::string& key,
                       engine::Vector2 position, engine::Vector2 size, float fontSize,
                       engine::Color color = kCream, bool bold = false,
                       const std::vector<std::string>& args = {});
// A label for a text that is not localised (a number, a name).
engine::Text& AddPlainLabel(engine::Node& parent, const std::string& name, const std::string& text,
                            engine::Vector2 position, engine::Vector2 size, float fontSize,
                            engine::Color color = kCream, bool bold = false);
// A home page's title: the lacquer plate (620 × 120) with the localised
// `key` on it in gold, as every page of the home scene shows its name.
engine::Text& AddTitlePlate(engine::Node& parent, const std::string& key, engine::Vector2 position);
// A button that is a picture only.
engine::Button& AddPictureButton(engine::Node& parent, const std::string& name, const std::string& path,
                                 engine::Vector2 position, engine::Vector2 size);
// A labelled lacquer button (see popup_widgets::AddButton) with a localised label.
engine::Button& AddTextButton(engine::Node& parent, const std::string& name, const std::string& key,
                              engine::Vector2 position, engine::Vector2 size, popup_widgets::ButtonStyle style);

}  // namespace ui_parts
