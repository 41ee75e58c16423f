/*
 * Draws one striker's tile from the player's record. Build creates the parts for both states,
 * owned and locked, and Init shows or hides them according to the record, so it can run again
 * after a change. Two effects sit on top: the Legend display that replaces the flat picture, and
 * the blinking preview of the next point. ApplyCovered rests both while the tile is covered, and
 * Init and StartBlink call it so that a redraw keeps that state.
 */
#include "ui/equip/StrikerItem.h"

#include <string>

#include "data/GameData.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "ui/AppServices.h"
#include "ui/prefabs/Prefabs.h"
#include "ui/widgets/UiParts.h"

using engine::Node;

namespace {

constexpr engine::Vector2 kIconAt{0, 70};
constexpr float kIconSize = 170.0f;
// Where the progress sits: under the properties of an owned striker, under
// the picture of one still locked.
constexpr float kProgressOwned = -170.0f;
constexpr float kProgressLocked = -100.0f;

}  // namespace

StrikerItem& StrikerItem::Build(Node& parent, int index) {
  Node& tile = parent.AddChild("Item" + std::to_string(index));
  tile.SetSize(kSize);
  auto& item = tile.AddComponent<StrikerItem>();
  // Has to come first: it supplies the iconHolder, icon and select used below.
  BuildCommon(tile, item, ItemKind::Striker, index);
  item.iconHolder->SetLocalPosition(kIconAt);
  item.iconHolder->SetSize({kIconSize, kIconSize});
  item.icon->GetNode().SetSize({kIconSize, kIconSize});
  item.lock = &ui_parts::AddPicture(*item.iconHolder, "Lock", "Sprites/Card/Lock", {58, -52}, {70, 70}).GetNode();

  item.levelText = &ui_parts::AddLabel(tile, "Level", "Level {0}", {0, -36}, {280, 34}, 26, ui_parts::kGold, true,
                                       {"1"});
  Node& properties = tile.AddChild("Properties");
  properties.SetLocalPosition({0, -92});
  properties.SetSize({290, 84});
  for (int i = 0; i < 3; ++i) {
    item.bars[static_cast<std::size_t>(i)] = equip_look::BuildPropertyBar(
        properties, i, {0, 28.0f - 28.0f * static_cast<float>(i)}, {290, 24}, {30, 0}, {220, 18}, 20, false);
  }
  item.properties = &properties;

  Node& progress = tile.AddChild("Progress");
  progress.SetLocalPosition({0, kProgressOwned});
  progress.SetSize({280, 44});
  ui_parts::AddPicture(progress, "Track", "Sprites/Card/ProgressTrack", {0, 0}, {280, 44});
  item.progressFill = &ui_parts::AddPicture(progress, "Fill", "Sprites/Card/ProgressFill", {0, 0}, {280, 44});
  item.progressFill->SetFill(engine::FillMethod::Horizontal);
  item.progressText = &ui_parts::AddPlainLabel(progress, "Text", "", {0, 2}, {250, 40}, 30, ui_parts::kCream, true);
  item.progress = &progress;

  // Hint, Unlock and Upgrade share the foot of the tile; once Init has found the record, it shows
  // at most one of them.
  item.hint = &ui_parts::AddLabel(tile, "Hint", "Find it in chests", {0, -168}, {300, 40}, 26, ui_parts::kCream)
                   .GetNode();
  item.unlock = &ui_parts::AddTextButton(tile, "Unlock", "Unlock", {0, -176}, {250, 76},
                                         popup_widgets::ButtonStyle::Green).GetNode();
  // The upgrade group: a gold button with a coin and the price.
  engine::Button& upgrade = popup_widgets::AddButton(tile, "Upgrade", "", {0, -176}, {250, 76},
                                                     popup_widgets::ButtonStyle::Gold);
  upgrade.GetNode().Find("Label")->SetActive(false);
  ui_parts::AddPicture(upgrade.GetNode(), "Coin", "Sprites/Coin", {-56, 2}, {50, 50});
  item.priceText = &ui_parts::AddPlainLabel(upgrade.GetNode(), "Price", std::to_string(equip_look::kUpgradePrice),
                                            {26, 2}, {110, 60}, 40, ui_parts::kCream, true);
  item.upgrade = &upgrade.GetNode();
  // Moved to the end so that the selection mark lies over the parts added after it.
  item.select->SetSiblingIndex(static_cast<int>(tile.ChildCount()) - 1);

  // The display must exist before Init, which leaves the path of icon alone when there is one.
  if (GameData::GetQuality(ItemKind::Striker, index) == Quality::Legend) item.LegendEffect(index);
  item.Init(index);
  return item;
}

void StrikerItem::LegendEffect(int index) {
  if (legend != nullptr) {
    legend->Destroy();
    legend = nullptr;
  }
  Node& holder = *iconHolder;
  // The child count shows whether a node was really added; without one the tile keeps its flat
  // picture.
  const std::size_t before = holder.ChildCount();
  if (!BuildPrefab(GameData::GetLegendDisplay(index), holder) || holder.ChildCount() == before) return;
  legend = &holder.Child(holder.ChildCount() - 1);
  // The display is drawn at 256; it takes the picture's size, under the lock.
  legend->SetLocalScale(kIconSize / 256.0f);
  legend->SetAsFirstSibling();
  // The flat picture is remembered because icon may be turned to the display's own image below,
  // while ApplyCovered still needs the flat one.
  if (flatIcon_ == nullptr) flatIcon_ = icon;
  flatIcon_->GetNode().SetActive(false);
  if (Node* inner = legend->Find("Icon")) {
    if (auto* image = inner->GetComponent<engine::Image>()) icon = image;
  }
}

void StrikerItem::PlaceIcon(bool raised) {
  (void)raised;
  iconHolder->SetLocalPosition(kIconAt);
}

// Redraws the whole tile. Without a record or its configuration it stops after name, quality and
// picture, leaving dsc or ssc null, which StartBlink checks.
void StrikerItem::Init(int index) {
  index_ = index;
  StopBlink();
  DrawNameAndQuality();
  // With a display, icon may point into it, so the path goes to the flat picture through flatIcon_
  // instead.
  if (legend == nullptr) icon->SetPath(GameData::GetIcon(ItemKind::Striker, index, "Sprites"));
  if (flatIcon_ != nullptr) flatIcon_->SetPath(GameData::GetIcon(ItemKind::Striker, index, "Sprites"));
  const DynamicConfig::Striker* striker =
      GameData::GetStriker(ChestReward{Quality::Standard, ItemKind::Striker, index, 0});
  dsc = striker;
  ssc = striker != nullptr ? GameData::GetStriker(*striker) : nullptr;
  if (striker == nullptr || ssc == nullptr) return;
  const bool owned = striker->unlock;
  const int have = striker->count;
  const int target = striker->UpgradeCount();
  DrawProgress(have, target);
  app_services::BindText(*levelText, "Level {0}", {std::to_string(striker->level)});
  const auto basics = equip_look::Basics(*ssc);
  const auto now = equip_look::Points(*striker);
  const auto maxima = equip_look::Maxima(*ssc);
  for (std::size_t i = 0; i < 3; ++i) bars[i].Draw(basics[i], now[i], maxima[i]);

  // With 12 cards for a target of 10, a locked striker offers Unlock and an owned one Upgrade,
  // unless it is at its maximum. With 9, the locked one shows its hint and both show their
  // progress.
  const bool complete = have >= target;
  if (owned) {
    lock->SetActive(false);
    hint->SetActive(false);
    mask->SetActive(false);
    levelText->GetNode().SetActive(true);
    properties->SetActive(true);
    unlock->SetActive(false);
    progress->SetLocalPosition({0, kProgressOwned});
    if (!complete) {
      progress->SetActive(true);
      upgrade->SetActive(false);
    } else if (!GameData::ReachMax(*ssc, *striker)) {
      upgrade->SetActive(true);
      progress->SetActive(false);
      // Must follow the Draw calls above, as Draw hides the preview.
      StartBlink(GameData::NextProperty(*ssc, *striker));
    } else {
      progress->SetActive(false);
      upgrade->SetActive(false);
    }
  } else {
    lock->SetActive(true);
    levelText->GetNode().SetActive(false);
    properties->SetActive(false);
    upgrade->SetActive(false);
    progress->SetActive(true);
    progress->SetLocalPosition({0, kProgressLocked});
    hint->SetActive(!complete);
    mask->SetActive(!complete);
    unlock->SetActive(complete);
  }
  ApplyCovered();
}

void StrikerItem::SetCovered(bool covered) {
  if (covered == covered_) return;
  covered_ = covered;
  ApplyCovered();
}

// While covered, the flat picture takes the display's place and the blink is paused, not killed,
// so it can go on afterwards.
void StrikerItem::ApplyCovered() {
  if (legend != nullptr) {
    legend->SetActive(!covered_);
    flatIcon_->GetNode().SetActive(covered_);
  }
  if (blink_) {
    if (covered_) {
      blink_->Pause();
    } else {
      blink_->Play();
    }
  }
}

void StrikerItem::StartBlink(int property) {
  StopBlink();
  if (property < 0 || property > 2 || dsc == nullptr || ssc == nullptr) return;
  const auto now = equip_look::Points(*dsc);
  const auto maxima = equip_look::Maxima(*ssc);
  const std::size_t at = static_cast<std::size_t>(property);
  engine::Image& next = *bars[at].next;
  // With 6 points of at most 8 the preview reaches 0.7; at 8 it stays at 0.8.
  next.SetFillAmount(static_cast<float>(std::min(now[at] + 1, maxima[at])) / 10.0f);
  next.GetNode().SetActive(true);
  engine::Color color = next.GetColor();
  // An earlier blink may have been stopped half faded, and the fade down to 0.15 should begin at
  // full strength.
  color.a = 1.0f;
  next.SetColor(color);
  blink_ = engine::DOFade(next, 0.15f, 0.5f)->SetEase(engine::Ease::InOutSine)->SetLoops(-1, engine::LoopType::Yoyo);
  blinking_ = property;
  ApplyCovered();
}

// Killing the tween does not hide the preview, so blinking_ remembers which bar to clear; -1 means
// none.
void StrikerItem::StopBlink() {
  if (blink_) blink_->Kill();
  blink_.reset();
  if (blinking_ >= 0) bars[static_cast<std::size_t>(blinking_)].next->GetNode().SetActive(false);
  blinking_ = -1;
}

// Narrows the tile to nothing in 0.3 s, redraws it while it has no width, then opens it again. The
// record has to be unlocked before the callback runs, as Init reads it. The Folding check matters:
// a second fold started midway would take the shrunken scale for the full one and end at that
// width.
void StrikerItem::Unlock() {
  if (Folding()) return;
  Node& tile = GetNode();
  const engine::Vector2 scale = tile.LocalScale();
  auto sequence = engine::Sequence::Create();
  sequence->Append(engine::DOScale(tile, engine::Vector2{0.0f, scale.y}, 0.3f))
      ->AppendCallback([this] { Init(index_); })
      ->Append(engine::DOScale(tile, scale, 0.3f));
  folding_ = sequence;
}

// Both tweens work on this tile, and the fold's callback calls Init on it, so neither may outlive
// it.
void StrikerItem::OnDestroy() {
  if (blink_) blink_->Kill();
  if (folding_) folding_->Kill();
}
