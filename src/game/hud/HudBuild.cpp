/*
 * Creates a named child node with a picture or a text on it, placed relative to its parent and
 * ignored by the pointer.
 */
#include "game/hud/HudBuild.h"

#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"

namespace hud_build {

engine::Image& AddImage(engine::Node& parent, const std::string& name, const std::string& path,
                        engine::Vector2 position, engine::Vector2 size) {
  engine::Node& node = parent.AddChild(name);
  node.SetLocalPosition(position);
  node.SetSize(size);
  auto& image = node.AddComponent<engine::Image>(path);
  image.SetRaycastTarget(false);
  // Returned so that the caller can go on styling it or keep a pointer to it.
  return image;
}

engine::Text& AddText(engine::Node& parent, const std::string& name, const std::string& text,
                      engine::Vector2 position, engine::Vector2 size, float fontSize, engine::Color color) {
  engine::Node& node = parent.AddChild(name);
  node.SetLocalPosition(position);
  node.SetSize(size);
  auto& t = node.AddComponent<engine::Text>(text);
  t.SetFontSize(fontSize);
  t.SetColor(color);
  t.SetRaycastTarget(false);
  // Wrapping, fitting, font and outline are left to the caller, as Notify::Build does.
  return t;
}

}  // namespace hud_build
