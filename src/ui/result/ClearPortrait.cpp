/*
 * Builds one player's card for the result screen and fills it later. Build creates the nodes under
 * the given parent and returns a value that holds pointers to them. Set writes the player's
 * details and hides the speech bubble, and Say puts a line into the bubble and shows it. Build has
 * to come first, because the other two use the pointers directly.
 */
#include "ui/result/ClearPortrait.h"

#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "game/hud/HudBuild.h"
#include "ui/AppServices.h"

ClearPortrait ClearPortrait::Build(engine::Node& parent, const std::string& name, engine::Vector2 position,
                                   bool bubbleLeft) {
  // Returned by value: copying it copies pointers, and the nodes themselves stay in the parent's
  // tree.
  ClearPortrait p;
  engine::Node& root = parent.AddChild(name);
  root.SetLocalPosition(position);
  root.SetSize({420, 560});
  p.root = &root;
  hud_build::AddImage(root, "Plate", "Sprites/Result/PortraitPlate", {0, 0}, {420, 560});
  p.iconImg = &hud_build::AddImage(root, "Icon", "Sprites/Avatar/0", {0, 70}, {230, 230});
  p.iconImg->SetFill(engine::FillMethod::Disc);  // a square portrait in a round frame
  p.frameImg = &hud_build::AddImage(root, "Frame", "Sprites/Frame/0", {0, 70}, {290, 290});
  p.nameText = &hud_build::AddText(root, "Name", "", {0, -130}, {380, 70}, 44, hud_build::kCream);
  p.nameText->SetFit(true);
  p.nameText->SetFont("Bold");
  hud_build::AddImage(root, "LevelBadge", "Sprites/Result/LevelBadge", {0, -215}, {220, 70});
  p.levelText = &hud_build::AddText(root, "Level", "", {0, -213}, {200, 60}, 36, hud_build::kInk);
  p.levelText->SetFit(true);
  p.levelText->SetFont("Bold");
  engine::Node& badge = root.AddChild("WinBadge");
  badge.SetLocalPosition({130, 230});
  badge.SetSize({150, 150});
  badge.AddComponent<engine::Image>(std::string("Sprites/Result/WinBadge")).SetRaycastTarget(false);
  p.win = &badge;
  engine::Node& dialog = root.AddChild("Dialog");
  // Below the plate, its tail pointing up at the portrait.
  dialog.SetLocalPosition({bubbleLeft ? -20.0f : 20.0f, -380});
  dialog.SetSize({460, 190});
  auto& bubble = dialog.AddComponent<engine::Image>(std::string("Sprites/Result/Bubble"));
  bubble.SetRaycastTarget(false);
  bubble.SetFlip(bubbleLeft, true);
  p.dialog = &dialog;
  p.dialogText = &hud_build::AddText(dialog, "Text", "", {0, -14}, {400, 130}, 36, hud_build::kInk);
  p.dialogText->SetWrap(true);
  p.dialogText->SetFit(true);
  // Hidden until Say has a line to show.
  dialog.SetActive(false);
  return p;
}

void ClearPortrait::Set(const std::string& name, const std::string& avatar, const std::string& frame, int level,
                        bool winner) {
  nameText->SetText(name);
  // An empty path keeps the picture already there: at first the default from Build, later the one
  // from the last Set.
  if (!avatar.empty()) iconImg->SetPath(avatar);
  if (!frame.empty()) frameImg->SetPath(frame);
  levelText->SetText(app_services::Text("Level {0}", {std::to_string(level)}));
  win->SetActive(winner);
  // A line said on an earlier showing must not reappear with the new result.
  dialog->SetActive(false);
}

void ClearPortrait::Say(const std::string& text) {
  dialogText->SetText(text);
  dialog->SetActive(true);
}
