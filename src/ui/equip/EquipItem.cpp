/*
 * Builds the node tree of an equipment tile and switches it between three looks: owned, cards
 * still short, and cards complete but not yet unlocked. Build picks the component, BuildCommon
 * adds the shared parts, and Init reads GameData to choose the look. Unlock, Select and Cancel
 * later change the look without reading GameData, so the caller must have changed the data itself.
 * The progress bar, unlock button and state label sit at the same spot, which is why Init shows
 * one of them at a time.
 */
#include "ui/equip/EquipItem.h"

#include <string>

#include "data/GameData.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/AppServices.h"
#include "ui/equip/EquipLook.h"
#include "ui/widgets/QualityLook.h"
#include "ui/widgets/UiParts.h"

using engine::Node;

namespace {

constexpr engine::Vector2 kIconCentre{0, 10};
constexpr engine::Vector2 kIconRaised{0, 50};
// A halo's base sits under its ring.
constexpr float kBaseBelow = 100.0f;

}  // namespace

EquipItem& EquipItem::Build(Node& parent, int kind, int index) {
  Node& tile = parent.AddChild("Item" + std::to_string(index));
  tile.SetSize(kSize);
  EquipItem* item = nullptr;
  if (kind == ItemKind::Halo) {
    item = &tile.AddComponent<HaloItem>();
  } else if (kind == ItemKind::Board) {
    item = &tile.AddComponent<BoardItem>();
  } else {
    // Any kind other than halo or board ends up here, strikers included; the striker list builds
    // its tiles through StrikerItem instead.
    item = &tile.AddComponent<PuckItem>();
  }
  BuildCommon(tile, *item, kind, index);
  // bottomRt has to be set before Init below, because HaloItem::PlaceIcon uses it unchecked.
  if (auto* halo = dynamic_cast<HaloItem*>(item)) {
    halo->bottomRt = &ui_parts::AddPicture(tile, "Base", "Sprites/Equip/HaloBase", {0, 0}, {200, 60}).GetNode();
    halo->bottomRt->SetAsFirstSibling();  // under the ring
  }
  // Progress and unlock share the tile's foot.
  Node& progress = tile.AddChild("Progress");
  progress.SetLocalPosition({0, -160});
  progress.SetSize({280, 44});
  ui_parts::AddPicture(progress, "Track", "Sprites/Card/ProgressTrack", {0, 0}, {280, 44});
  item->progressFill = &ui_parts::AddPicture(progress, "Fill", "Sprites/Card/ProgressFill", {0, 0}, {280, 44});
  item->progressFill->SetFill(engine::FillMethod::Horizontal);
  item->progressText = &ui_parts::AddPlainLabel(progress, "Text", "", {0, 2}, {250, 40}, 30, ui_parts::kCream, true);
  item->progress = &progress;
  item->unlock = &ui_parts::AddTextButton(tile, "Unlock", "Unlock", {0, -160}, {250, 96},
                                          popup_widgets::ButtonStyle::Green).GetNode();
  item->state = &ui_parts::AddLabel(tile, "State", "Owned", {0, -160}, {280, 44}, 30, ui_parts::kCream, true);
  // The mark was created in BuildCommon, before the base and the foot parts. Moving it to the last
  // place draws its frame over them.
  item->select->SetSiblingIndex(static_cast<int>(tile.ChildCount()) - 1);
  // Has to come last: Init uses progress, unlock and the bar's parts without null checks.
  item->Init();
  return *item;
}

// Leaves progress, progressFill, progressText, unlock and state unset. Whoever calls this adds the
// first four before EquipItem::Init runs; state may stay null.
void EquipItem::BuildCommon(Node& tile, EquipItem& item, int kind, int index) {
  item.kind_ = kind;
  item.index_ = index;
  item.background = &tile.AddComponent<engine::Image>(equip_look::TileBackground(Quality::Standard));
  item.button_ = &tile.AddComponent<engine::Button>();
  Node& holder = tile.AddChild("IconHolder");
  holder.SetSize({220, 220});
  holder.SetLocalPosition(kIconCentre);
  item.iconHolder = &holder;
  item.icon = &ui_parts::AddPicture(holder, "Icon", "", {0, 0}, {200, 200});
  item.icon->SetPreserveAspect(true);
  // The shade over the picture of an item not owned; it moves with the picture.
  engine::Image& shade = ui_parts::AddPicture(holder, "Mask", "Sprites/Equip/TileMask", {0, 0}, {210, 210});
  item.mask = &shade.GetNode();
  item.nameText = &ui_parts::AddPlainLabel(tile, "Name", "", {0, 186}, {300, 46}, 30, ui_parts::kCream, true);
  item.qualityText = &ui_parts::AddLabel(tile, "Quality", "Standard", {0, 148}, {240, 32}, 24, ui_parts::kGold, true);
  // The mark of the item in use: a bright frame and a tick in the corner.
  Node& select = tile.AddChild("Select");
  select.SetSize(kSize);
  ui_parts::AddPicture(select, "Frame", "Sprites/Equip/Selected", {0, 0}, kSize);
  ui_parts::AddPicture(select, "Tick", "Sprites/Equip/Tick", {124, 104}, {70, 70});
  select.SetActive(false);
  item.select = &select;
}

void EquipItem::DrawNameAndQuality() {
  const Quality quality = GameData::GetQuality(kind_, index_);
  background->SetPath(equip_look::TileBackground(quality));
  equip_look::ShowPlain(*nameText, GameData::GetName(kind_, index_));
  app_services::BindText(*qualityText, quality_look::Name(quality));
  qualityText->SetColor(quality_look::TextColor(quality));
}

void EquipItem::DrawProgress(int have, int target) {
  equip_look::ShowPlain(*progressText, equip_look::ProgressText(have, target));
  progressFill->SetFillAmount(equip_look::ProgressShare(have, target));
}

// Ownership is tested first, so the card count matters just for items not owned. With a target of
// 10, 4 cards show the raised picture and the bar, while 10 cards show the centred picture and the
// unlock button.
void EquipItem::Init() {
  DrawNameAndQuality();
  icon->SetPath(GameData::GetIcon(kind_, index_, "Sprites"));
  const bool owned = GameData::IsHaveEquip(kind_, index_);
  const int have = GameData::GetEquipCount(kind_, index_);
  const int target = equip_look::Requirement(kind_, index_);
  if (state != nullptr) state->GetNode().SetActive(owned);
  if (owned) {
    // Each branch sets mask, progress, unlock and the picture's place, since Init runs again on a
    // live tile and must undo whatever look it had before.
    progress->SetActive(false);
    mask->SetActive(false);
    unlock->SetActive(false);
    PlaceIcon(false);
  } else if (have < target) {
    mask->SetActive(true);
    progress->SetActive(true);
    unlock->SetActive(false);
    DrawProgress(have, target);
    PlaceIcon(true);
  } else {
    progress->SetActive(false);
    // Complete cards do not make the item owned: the shade stays until Unlock.
    mask->SetActive(true);
    unlock->SetActive(true);
    PlaceIcon(false);
  }
}

void EquipItem::PlaceIcon(bool raised) { iconHolder->SetLocalPosition(raised ? kIconRaised : kIconCentre); }

// The base is a child of the tile, not of the holder, so it has to be moved separately. The holder
// moves first and its new position is read back: centred at y 10 puts the base at -90, raised at
// 50 puts it at -50.
void HaloItem::PlaceIcon(bool raised) {
  EquipItem::PlaceIcon(raised);
  const engine::Vector2 at = iconHolder->LocalPosition();
  bottomRt->SetLocalPosition({at.x, at.y - kBaseBelow});
}

// Sets the same look as the owned branch of Init, for a caller that has already unlocked the item
// in GameData. The selection mark is left alone.
void EquipItem::Unlock() {
  if (state != nullptr) state->GetNode().SetActive(true);
  progress->SetActive(false);
  mask->SetActive(false);
  unlock->SetActive(false);
  PlaceIcon(false);
}

// Changes the look and not the player's choice, which the list stores. The label's visibility is
// not touched either, so on a tile not owned the new wording stays hidden.
void EquipItem::Select() {
  select->SetActive(true);
  if (state != nullptr) {
    app_services::BindText(*state, "In use");
    state->SetColor(ui_parts::kGold);
  }
}

// Also called on tiles that were never selected; it then just writes the default wording again.
void EquipItem::Cancel() {
  select->SetActive(false);
  if (state != nullptr) {
    app_services::BindText(*state, "Owned");
    state->SetColor(ui_parts::kCream);
  }
}
// The mark's own active flag is the tile's record of being selected, so there is no second field
// to keep in step.
bool EquipItem::Selected() const { return select->ActiveSelf(); }
