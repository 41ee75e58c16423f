/*
 * Builds the item popup once and redraws it for whichever item the static type and index name.
 * Show sets the arrangement that depends on the kind, then UpdateView fills in texts, picture,
 * cards and bars from GameData; Recover runs UpdateView alone, so cards gained meanwhile appear
 * without a rebuild. A halo's turn is an endless tween held in turn_, which each redraw, Hide and
 * OnDestroy stop. Hide ends by sending the event on which the list redraws.
 */
#include "ui/equip/EquipPopup.h"

#include <string>

#include "core/EventManager.h"
#include "data/GameData.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "ui/AppServices.h"
#include "ui/equip/EquipListPanel.h"
#include "ui/popups/PopupWidgets.h"
#include "ui/prefabs/Prefabs.h"
#include "ui/store/StoreChestPopup.h"
#include "ui/store/StoreChestPurchase.h"
#include "ui/widgets/QualityLook.h"
#include "ui/widgets/UiParts.h"

using engine::Node;

// Both must go on naming the same item while the popup is open, because Recover reads them again.
int EquipPopup::type = ItemKind::Striker;
int EquipPopup::index = 0;

namespace {

// Where the picture stands on the stage: left of the properties for a
// striker, in the middle for the other kinds.
constexpr engine::Vector2 kStrikerIcon{-220, 10};
constexpr engine::Vector2 kOtherIcon{0, 10};
constexpr float kIconSize = 300.0f;
constexpr float kLegendScale = 1.21f;

struct ChestButton {
  ChestType type;
  const char* node;
  const char* picture;
};
const ChestButton kChests[] = {{ChestType::Tree, "Tree", "Sprites/Chest/Tree"},
                               {ChestType::Silver, "Silver", "Sprites/Chest/Silver"},
                               {ChestType::Gold, "Gold", "Sprites/Chest/Gold"}};

}  // namespace

// The panel starts with an empty title, which UpdateView fills with the collection's. The
// listeners hold a reference to the popup component, which sits on the same panel as the buttons.
Popup& EquipPopup::Build(Node& parent) {
  Node& panel = popup_widgets::AddPanel(parent, "Equip", {940, 1380}, "");
  auto& popup = panel.AddComponent<EquipPopup>();
  popup.title_ = panel.Find("Title")->GetComponent<engine::Text>();
  popup.name_ = &ui_parts::AddPlainLabel(panel, "Name", "", {0, 402}, {820, 70}, 50, ui_parts::kCream, true);
  popup.quality_ = &ui_parts::AddLabel(panel, "Quality", "Standard", {0, 348}, {400, 44}, 32, ui_parts::kGold, true);

  Node& stage = panel.AddChild("Stage");
  stage.SetLocalPosition({0, 160});
  stage.SetSize({860, 340});
  popup.stage_ = &stage;
  popup.icon_ = &ui_parts::AddPicture(stage, "Icon", "", kOtherIcon, {kIconSize, kIconSize});
  popup.icon_->SetPreserveAspect(true);
  Node& properties = stage.AddChild("Properties");
  properties.SetLocalPosition({170, 10});
  properties.SetSize({460, 200});
  for (int i = 0; i < 3; ++i) {
    popup.bars_[static_cast<std::size_t>(i)] = equip_look::BuildPropertyBar(
        properties, i, {0, 70.0f - 70.0f * static_cast<float>(i)}, {460, 44}, {95, 0}, {270, 28}, 30, true);
  }
  popup.properties_ = &properties;

  Node& cards = panel.AddChild("Cards");
  cards.SetLocalPosition({0, -45});
  cards.SetSize({620, 60});
  ui_parts::AddPicture(cards, "Track", "Sprites/Card/ProgressTrack", {0, 0}, {620, 60});
  popup.cardsFill_ = &ui_parts::AddPicture(cards, "Fill", "Sprites/Card/ProgressFill", {0, 0}, {620, 60});
  popup.cardsFill_->SetFill(engine::FillMethod::Horizontal);
  popup.cards_ = &ui_parts::AddPlainLabel(cards, "Text", "", {0, 2}, {560, 52}, 38, ui_parts::kCream, true);

  ui_parts::AddLabel(panel, "ChestsTip", "Get its cards from a chest", {0, -130}, {820, 50}, 34, ui_parts::kGold,
                     true);
  Node& chests = panel.AddChild("Chests");
  chests.SetLocalPosition({0, -310});
  chests.SetSize({880, 300});
  for (int i = 0; i < 3; ++i) {
    const ChestButton& chest = kChests[i];
    // The slots stand at x -290, 0 and 290; at 270 wide they leave gaps of 20.
    const float x = -290.0f + 290.0f * static_cast<float>(i);
    engine::Button& button = ui_parts::AddPictureButton(chests, chest.node, "Sprites/Equip/ChestSlot", {x, 0},
                                                        {270, 290});
    Node& slot = button.GetNode();
    ui_parts::AddPicture(slot, "Chest", chest.picture, {0, 40}, {190, 190}).SetPreserveAspect(true);
    Node& price = slot.AddChild("Price");
    price.SetLocalPosition({0, -100});
    price.SetSize({220, 64});
    ui_parts::AddPicture(price, "Gem", "Sprites/Gem", {-52, 0}, {52, 52});
    ui_parts::AddPlainLabel(price, "Text", std::to_string(store_chest::Price(chest.type)), {28, 0}, {110, 56}, 40,
                            ui_parts::kGold, true);
    ui_parts::AddPictureButton(slot, "Info", "Sprites/Store/Flag", {100, 112}, {76, 76});
    // Copied by value into both listeners, so each slot keeps its own chest type.
    const ChestType chestType = chest.type;
    button.onClick.AddListener([&popup, chestType] {
      app_services::PlayUiClick(1);
      popup.OnChestClick(chestType);
    });
    // The information button lies inside the slot's button but has its own listener, which opens
    // the offer instead of buying.
    slot.Find("Info")->GetComponent<engine::Button>()->onClick.AddListener([&popup, chestType] {
      app_services::PlayUiClick(0);
      popup.OnExclamationClick(chestType);
    });
  }

  engine::Button& close = ui_parts::AddTextButton(panel, "Close", "Close", {0, -560}, {360, 120},
                                                  popup_widgets::ButtonStyle::Red);
  close.onClick.AddListener([&popup] {
    app_services::PlayUiClick(2);
    popup.Hide();
  });
  return popup;
}

// Draws the content before the base class shows the popup, so the previous item is not seen. The
// arrangement is set here alone; UpdateView relies on the kind staying the same.
void EquipPopup::Show() {
  const bool striker = type == ItemKind::Striker;
  // The striker arrangement: the picture on the left beside its properties.
  properties_->SetActive(striker);
  icon_->GetNode().SetLocalPosition(striker ? kStrikerIcon : kOtherIcon);
  UpdateView();
  Popup::Show();
}

void EquipPopup::UpdateView() {
  equip_look::ShowPlain(*title_, GameData::GetTitle(type));
  equip_look::ShowPlain(*name_, GameData::GetName(type, index));
  const Quality quality = GameData::GetQuality(type, index);
  app_services::BindText(*quality_, quality_look::Name(quality));
  quality_->SetColor(quality_look::TextColor(quality));

  // The last display goes first: a redraw would otherwise add another beside it, and the new item
  // may need none.
  if (legend_ != nullptr) {
    legend_->Destroy();
    legend_ = nullptr;
  }
  const bool striker = type == ItemKind::Striker;
  icon_->SetPath(GameData::GetIcon(type, index, "Sprites"));
  icon_->GetNode().SetActive(true);
  if (striker && quality == Quality::Legend) {
    // BuildPrefab's result does not give the new node, so the child count tells whether one was
    // added and the last child is taken as the display. If none came, the flat picture switched on
    // above stays visible.
    const std::size_t before = stage_->ChildCount();
    if (BuildPrefab(GameData::GetLegendDisplay(index), *stage_) && stage_->ChildCount() > before) {
      legend_ = &stage_->Child(stage_->ChildCount() - 1);
      legend_->SetLocalScale(kLegendScale);
      legend_->SetLocalPosition(kStrikerIcon);
      icon_->GetNode().SetActive(false);
    }
  }

  // The tween has to stop before the rotation is reset, or it would go on turning the picture. The
  // reset also straightens the picture when another kind is shown after a halo.
  StopTurning();
  icon_->GetNode().SetLocalRotation(0.0f);
  if (type == ItemKind::Halo) {
    // A full turn in 10 s and back, for as long as the popup is open.
    turn_ = engine::DOLocalRotate(icon_->GetNode(), -360.0f, 10.0f)
                ->SetEase(engine::Ease::Linear)
                ->SetLoops(-1, engine::LoopType::Yoyo);
  }

  // With 10 cards of 25 the text reads 10/25 and the bar fills to 0.4.
  const int have = GameData::GetEquipCount(type, index);
  const int target = equip_look::Requirement(type, index);
  equip_look::ShowPlain(*cards_, equip_look::ProgressText(have, target));
  cardsFill_->SetFillAmount(equip_look::ProgressShare(have, target));

  if (striker) {
    const DynamicConfig::Striker* record = GameData::GetStriker(ChestReward{quality, ItemKind::Striker, index, 0});
    const StaticConfig::Striker* config = record != nullptr ? GameData::GetStriker(*record) : nullptr;
    if (record != nullptr && config != nullptr) {
      const auto basics = equip_look::Basics(*config);
      const auto maxima = equip_look::Maxima(*config);
      // A striker not owned yet starts at its basic points.
      const auto now = record->unlock ? equip_look::Points(*record) : basics;
      for (std::size_t i = 0; i < 3; ++i) bars_[i].Draw(basics[i], now[i], maxima[i]);
    }
  }
}

bool EquipPopup::HaloTurning() const { return turn_ != nullptr && turn_->IsActive(); }

// With no tween running this just leaves turn_ empty, so it needs no check by its callers.
void EquipPopup::StopTurning() {
  if (turn_) turn_->Kill();
  turn_.reset();
}

// The event goes last, so its listeners run after the base class has done its part of the closing.
void EquipPopup::Hide() {
  StopTurning();
  Popup::Hide();
  EventManager::TriggerEvent(EquipListPanel::kEquipPopupClosed);
}

// The endless tween works on the icon's node, so it must not outlive the popup.
void EquipPopup::OnDestroy() { StopTurning(); }

void EquipPopup::OnChestClick(ChestType chest) { store_chest::Buy(chest); }

void EquipPopup::OnExclamationClick(ChestType chest) { StoreChestPopup::Open(chest); }
