/*
 * Builds the top bar as a node tree under the canvas and returns its root, keeping no state of its
 * own. The node names matter: Home::Connect looks up "TopBar/Avatar" and "TopBar/Settings" by path
 * and uses the Button on each, so renaming one of them breaks the wiring there.
 */
#include "ui/home/TopBar.h"

#include "data/GameData.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/widgets/AvatarInfo.h"
#include "ui/widgets/BalanceDisplay.h"
#include "ui/widgets/LevelInfo.h"
#include "ui/widgets/NameInfo.h"
#include "ui/widgets/UiParts.h"

namespace top_bar {

engine::Node& Build(engine::Node& canvas) {
  engine::Node& bar = canvas.AddChild("TopBar");
  bar.SetLocalPosition({0, kY});
  bar.SetSize({1080, 220});
  ui_parts::AddPicture(bar, "Plate", "Sprites/Home/TopBar", {0, 10}, {1080, 240});

  engine::Button& avatar = ui_parts::AddPictureButton(bar, "Avatar", GameData::Avatar(), {-455, 0}, {128, 128});
  // Round like the frame: the square picture is cut to its disc.
  engine::Image& avatarImage = *avatar.GetNode().GetComponent<engine::Image>();
  avatarImage.SetFill(engine::FillMethod::Disc);
  // Both follow the profile's changes.
  AvatarInfo::Attach(avatar.GetNode(), avatarImage,
                     ui_parts::AddPicture(avatar.GetNode(), "Frame", GameData::Frame(), {0, 0}, {150, 150}));
  engine::Text& name =
      ui_parts::AddPlainLabel(bar, "Name", GameData::UserName(), {-205, 36}, {300, 54}, 36, ui_parts::kCream, true);
  // The 300-wide box centred on x = -205 begins at -355. Left alignment keeps names of different
  // lengths starting there, just right of the 150-wide frame, which ends at -380.
  name.SetAlign(engine::HorizontalAlign::Left);
  NameInfo::Attach(name.GetNode(), name);
  LevelInfo::Build(bar, {-215, -30});

  BalanceDisplay::Build(bar, BalanceDisplay::Kind::Coin, {80, 0}, 240);
  BalanceDisplay::Build(bar, BalanceDisplay::Kind::Gem, {320, 0}, 210);
  ui_parts::AddPictureButton(bar, "Settings", "Sprites/Home/SettingsButton", {482, 0}, {104, 104});
  return bar;
}

}  // namespace top_bar
