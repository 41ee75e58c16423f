/*
 * Builds the tiles of the two picture lists and switches their marks. BuildTile lays the parts
 * under one tappable node, attaches the item component and hands it those parts, and the later
 * calls just switch them on and off. No tap handler is added here: ProfilePopup adds one to btn
 * and passes on the index stored by OnAwake.
 */
#include "ui/profile/ProfileItem.h"

#include <string>

#include "data/ProfileItems.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/widgets/UiParts.h"

using engine::Node;

template <class Item>
Item& ProfileItem::BuildTile(Node& parent, int itemIndex, engine::Vector2 position, float pictureSize) {
  Node& node = parent.AddChild("Item" + std::to_string(itemIndex));
  node.SetLocalPosition(position);
  node.SetSize({kSize, kSize});
  // The tile catches the tap; the parts over it let it through.
  node.AddComponent<engine::Image>("Sprites/Profile/ItemTile");
  engine::Button& button = node.AddComponent<engine::Button>();
  engine::Image& picture = ui_parts::AddPicture(node, "Picture", "", {0, 0}, {pictureSize, pictureSize});
  Node& mask = ui_parts::AddPicture(node, "Mask", "Sprites/Profile/LockShade", {0, 0}, {kSize, kSize}).GetNode();
  // The price hangs under the shade, so switching the shade off in InitUnlock takes the price and
  // its gem with it.
  Node& price = ui_parts::AddPicture(mask, "Price", "Sprites/Profile/PriceTag", {0, -52}, {130, 46}).GetNode();
  ui_parts::AddPicture(price, "Gem", "Sprites/Gem", {-36, 0}, {40, 40});
  ui_parts::AddPlainLabel(price, "Text", std::to_string(profile_items::kUnlockPrice), {16, 1}, {64, 38}, 30,
                          ui_parts::kCream, true);
  Node& outline = ui_parts::AddPicture(node, "Outline", "Sprites/Profile/Outline", {0, 0}, {190, 190}).GetNode();
  Node& tick = ui_parts::AddPicture(node, "Tick", "Sprites/Profile/Tick", {58, 58}, {56, 56}).GetNode();

  Item& item = node.AddComponent<Item>();
  item.btn = &button;
  item.img = &picture;
  item.frame = &outline;
  item.tick = &tick;
  item.mask = &mask;
  item.price = &price;
  // This must follow the assignments above, because OnAwake loads the picture through img.
  item.OnAwake(itemIndex);
  item.Cancel();
  item.tick->SetActive(false);
  return item;
}

AvatarItem& AvatarItem::Build(Node& parent, int itemIndex, engine::Vector2 position) {
  AvatarItem& item = BuildTile<AvatarItem>(parent, itemIndex, position, 150.0f);
  // Round like every avatar of the game: the square picture cut to its disc.
  item.img->SetFill(engine::FillMethod::Disc);
  return item;
}

FrameItem& FrameItem::Build(Node& parent, int itemIndex, engine::Vector2 position) {
  return BuildTile<FrameItem>(parent, itemIndex, position, 160.0f);
}

void ProfileItem::OnAwake(int itemIndex) {
  index = itemIndex;
  if (img != nullptr) img->SetPath(GetSprite());
}

// The flag and the shade change together; ProfilePopup reads the flag to choose between "Use" and
// "Unlock".
void ProfileItem::InitUnlock(bool owned) {
  unlock = owned;
  if (mask != nullptr) mask->SetActive(!owned);
}

ProfileItem* ProfileItem::Select() {
  if (frame != nullptr) frame->SetActive(true);
  return this;
}

void ProfileItem::Cancel() {
  if (frame != nullptr) frame->SetActive(false);
}

// Use drives the same outline as Select, so Use(false) also clears the outline of a tile that is
// merely selected. A caller that wants to keep it must call Select afterwards.
ProfileItem* ProfileItem::Use(bool inUse) {
  if (frame != nullptr) frame->SetActive(inUse);
  if (tick != nullptr) tick->SetActive(inUse);
  return this;
}

std::string ProfileItem::GetSprite() const { return Folder() + std::to_string(index); }
