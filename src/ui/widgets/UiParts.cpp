/*
 * Builds small interface pieces by adding nodes under a parent and returning the component a
 * caller may want to adjust. Pictures and plain labels go through hud_build; AddLabel puts a
 * localised binding on top of AddPlainLabel, and AddTitlePlate uses AddLabel in turn. Text buttons
 * come from popup_widgets and have their label bound afterwards.
 */
#include "ui/widgets/UiParts.h"

#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "game/hud/HudBuild.h"
#include "ui/AppServices.h"
#include "ui/popups/PopupWidgets.h"

using engine::Node;
using engine::Vector2;

namespace ui_parts {

engine::Image& AddPicture(Node& parent, const std::string& name, const std::string& path, Vector2 position,
                          Vector2 size) {
  return hud_build::AddImage(parent, name, path, position, size);
}

engine::Text& AddPlainLabel(Node& parent, const std::string& name, const std::string& text, Vector2 position,
                            Vector2 size, float fontSize, engine::Color color, bool bold) {
  engine::Text& label = hud_build::AddText(parent, name, text, position, size, fontSize, color);
  label.SetFit(true);
  if (bold) {
    label.SetFont("Bold");
    label.SetOutline(kInk);
  }
  return label;
}

engine::Text& AddTitlePlate(Node& parent, const std::string& key, Vector2 position) {
  Node& plate = parent.AddChild("TitlePlate");
  plate.SetLocalPosition(position);
  plate.SetSize({620, 120});
  // The plate is decoration, so it is kept from catching pointer hits.
  plate.AddComponent<engine::Image>("Sprites/Home/TitlePlate").SetRaycastTarget(false);
  return AddLabel(plate, "Title", key, {0, 4}, {520, 90}, 64, kGold, true);
}

engine::Text& AddLabel(Node& parent, const std::string& name, const std::string& key, Vector2 position, Vector2 size,
                       float fontSize, engine::Color color, bool bold, const std::vector<std::string>& args) {
  // Starts empty because BindText supplies the words from the key.
  engine::Text& label = AddPlainLabel(parent, name, "", position, size, fontSize, color, bold);
  app_services::BindText(label, key, args);
  return label;
}

engine::Button& AddPictureButton(Node& parent, const std::string& name, const std::string& path, Vector2 position,
                                 Vector2 size) {
  Node& node = parent.AddChild(name);
  node.SetLocalPosition(position);
  node.SetSize(size);
  // Raycasting is not switched off here, unlike on the title plate, because the picture is the
  // area to press.
  node.AddComponent<engine::Image>(path);
  return node.AddComponent<engine::Button>();
}

engine::Button& AddTextButton(Node& parent, const std::string& name, const std::string& key, Vector2 position,
                              Vector2 size, popup_widgets::ButtonStyle style) {
  engine::Button& button =
      popup_widgets::AddButton(parent, name, "", position, size, style);
  // AddButton must give the node a child called "Label" that carries a Text, since both lookups
  // are dereferenced directly.
  app_services::BindText(*button.GetNode().Find("Label")->GetComponent<engine::Text>(), key);
  return button;
}

}  // namespace ui_parts
