/*
 * Builds the shared parts of a popup out of plain nodes: a panel with its title, labelled buttons
 * and wrapped body text. Each builder adds one child to the given parent, puts its components on
 * it and returns a reference into that child, so the caller can hang more nodes or listeners on
 * it. Nothing is remembered here between calls; SetButtonStyle finds the picture again through the
 * button's own node.
 */
#include "ui/popups/PopupWidgets.h"

#include "engine/base/Color.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"

using engine::Color;
using engine::Node;
using engine::Vector2;

namespace popup_widgets {

namespace {

const Color kCream = Color::FromHex(0xFFF1CF);
const Color kGold = Color::FromHex(0xFFD36B);
const Color kInk = Color::FromHex(0x3A1606);

const char* ButtonPicture(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Green: return "Sprites/Popup/ButtonGreen";
    case ButtonStyle::Red: return "Sprites/Popup/ButtonRed";
    case ButtonStyle::Gold: return "Sprites/Popup/ButtonGold";
    case ButtonStyle::Grey: return "Sprites/Popup/ButtonGrey";
  }
  // Reached only by a value outside the enum. With no default case above, a compiler can still
  // warn when a new style is given no picture.
  return "Sprites/Popup/ButtonGreen";
}

}  // namespace

Node& AddPanel(Node& parent, const std::string& name, Vector2 size, const std::string& title) {
  Node& panel = parent.AddChild(name);
  panel.SetSize(size);
  // The panel's picture catches the pointer, so taps on it never reach the mask.
  panel.AddComponent<engine::Image>("Sprites/Popup/Panel");
  Node& titleNode = panel.AddChild("Title");
  // Positions count from the panel's centre: a 900 by 1400 panel gets its title at y 620, 780
  // wide.
  titleNode.SetLocalPosition({0, size.y / 2.0f - 80.0f});
  titleNode.SetSize({size.x - 120.0f, 90});
  auto& text = titleNode.AddComponent<engine::Text>(title);
  text.SetFont("Bold");
  text.SetFontSize(64);
  text.SetColor(kGold);
  text.SetOutline(kInk);
  text.SetFit(true);  // every text here is translated, and any of them may run long
  text.SetRaycastTarget(false);
  return panel;
}

engine::Button& AddButton(Node& parent, const std::string& name, const std::string& label, Vector2 position,
                          Vector2 size, ButtonStyle style) {
  Node& node = parent.AddChild(name);
  node.SetLocalPosition(position);
  node.SetSize(size);
  node.AddComponent<engine::Image>(ButtonPicture(style));
  auto& button = node.AddComponent<engine::Button>();
  Node& labelNode = node.AddChild("Label");
  // A 390 by 130 button gets a 360 by 114 label, which keeps long text off the rim.
  labelNode.SetSize({size.x - 30.0f, size.y - 16.0f});
  labelNode.SetLocalPosition({0, 4});
  auto& text = labelNode.AddComponent<engine::Text>(label);
  text.SetFont("Bold");
  text.SetFontSize(48);
  text.SetColor(kCream);
  text.SetOutline(kInk);
  text.SetFit(true);
  text.SetRaycastTarget(false);
  return button;
}

void SetButtonStyle(engine::Button& button, ButtonStyle style) {
  // Only the picture changes: a button turned Grey still takes clicks unless the caller sees to
  // that. A node without an Image is left as it is.
  if (auto* picture = button.GetNode().GetComponent<engine::Image>()) picture->SetPath(ButtonPicture(style));
}

engine::Text& AddBody(Node& parent, const std::string& name, const std::string& body, Vector2 position, Vector2 size,
                      float fontSize) {
  Node& node = parent.AddChild(name);
  node.SetLocalPosition(position);
  node.SetSize(size);
  auto& text = node.AddComponent<engine::Text>(body);
  text.SetFontSize(fontSize);
  text.SetColor(kCream);
  text.SetWrap(true);
  text.SetFit(true);
  text.SetRaycastTarget(false);
  return text;
}

}  // namespace popup_widgets
