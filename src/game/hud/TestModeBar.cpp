/*
 * Lays out a row of labelled keys, five that run a supplied action and a last one that is a
 * toggle. Build takes the actions by value and moves each into its button's listener, so the
 * caller need not keep them. The toggle is returned unwired.
 */
#include "game/hud/TestModeBar.h"

#include <string>
#include <utility>

#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/node/Toggle.h"
#include "game/hud/HudBuild.h"
#include "game/hud/TestObj.h"

using engine::Node;

namespace {

constexpr engine::Vector2 kButtonSize{150.0f, 72.0f};
constexpr float kPitch = 165.0f;

Node& AddKey(Node& row, const std::string& name, const std::string& picture, float x) {
  Node& key = row.AddChild(name);
  key.SetLocalPosition({x, 0});
  key.SetSize(kButtonSize);
  key.AddComponent<engine::Image>(picture);
  engine::Text& label = hud_build::AddText(key, "Label", name, {0, 0}, {140, 60}, 30, hud_build::kCream);
  label.SetFont("Bold");
  label.SetOutline(hud_build::kInk);
  return key;
}

// An empty action is allowed: the key is still shown, and pressing it does nothing.
void AddButton(Node& row, const std::string& name, float x, std::function<void()> action) {
  Node& key = AddKey(row, name, "Sprites/Popup/ButtonGold", x);
  key.AddComponent<engine::Button>().onClick.AddListener([action = std::move(action)] {
    if (action) action();
  });
}

}  // namespace

engine::Toggle& TestModeBar::Build(Node& parent, float y, TestModeActions actions) {
  Node& row = parent.AddChild("TestMode");
  row.SetLocalPosition({0, y});
  row.SetSize({6 * kPitch, kButtonSize.y});
  row.AddComponent<TestObj>();

  // Six keys centred on the row: the first sits at -412.5 and each next one 165 further, up to
  // 412.5. Every call advances x in its own argument, so the calls' order is the order on screen.
  float x = -2.5f * kPitch;
  AddButton(row, "Win", x, std::move(actions.win));
  AddButton(row, "Copy", x += kPitch, std::move(actions.copy));
  AddButton(row, "Save", x += kPitch, std::move(actions.save));
  AddButton(row, "Load", x += kPitch, std::move(actions.load));
  AddButton(row, "Reset", x += kPitch, std::move(actions.reset));

  // The switch: red while off, green with its check mark while on.
  Node& key = AddKey(row, "Auto", "Sprites/Popup/ButtonRed", x += kPitch);
  // The green face has the key's full size and covers the red one with its label, which is why it
  // needs a label of its own. It ignores the pointer, so presses reach the key beneath.
  Node& on = key.AddChild("On");
  on.SetSize(kButtonSize);
  on.AddComponent<engine::Image>("Sprites/Popup/ButtonGreen").SetRaycastTarget(false);
  engine::Text& label = hud_build::AddText(on, "Label", "Auto", {0, 0}, {140, 60}, 30, hud_build::kCream);
  label.SetFont("Bold");
  label.SetOutline(hud_build::kInk);
  auto& toggle = key.AddComponent<engine::Toggle>();
  toggle.SetCheckmark(&on);
  // Starts off without notifying; the owner sets the real state afterwards.
  toggle.SetIsOnWithoutNotify(false);
  return toggle;
}
