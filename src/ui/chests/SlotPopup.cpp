/*
 * Sells one slot tile of the chest row. SetTarget leaves the tile for the next Show, which takes
 * it over, fixes the price, fills in the texts and places the panel; the gem button then tries to
 * buy at that price or gives way to the gem shortage popup. The tile is kept as a bare pointer
 * beside a life token and reached through Slot, which gives null once the node is gone.
 */
#include "ui/chests/SlotPopup.h"

#include <string>

#include "chests/ChestManager.h"
#include "core/EventManager.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/AppServices.h"
#include "ui/chests/ChestSlotTile.h"
#include "ui/chests/PopupPlacement.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/UiParts.h"

using engine::Node;

namespace {
ChestSlot* nextTarget = nullptr;
// The target is checked against its node's life, so a target set for a
// show that never came is never used once its scene is gone.
std::weak_ptr<void> nextTargetLife;
}  // namespace

// The 0 doubles as the mark of a slot not for sale, which Show refuses.
int SlotPopup::PriceOf(int index) {
  switch (index) {
    case 3: return 200;
    case 4: return 400;
    case 5: return 800;
    default: return 0;
  }
}

Popup& SlotPopup::Build(Node& parent) {
  Node& anchor = parent.AddChild("Slot");
  anchor.SetSize({kPanelWidth, kPanelHeight});
  anchor.SetPivot({0.5f, 0.0f});
  Node& panel = anchor.AddChild("Panel");
  panel.SetSize({kPanelWidth, kPanelHeight});
  // Raised by half its height, the panel has its lower edge at the anchor's own position, which
  // Show puts at the pointer's tip.
  panel.SetLocalPosition({0, kPanelHeight / 2.0f});
  panel.AddComponent<engine::Image>("Sprites/ChestPopup/SlotPanel1");
  ui_parts::AddLabel(panel, "Title", "New Slot", {0, 150}, {520, 76}, 52, ui_parts::kGold, true);
  ui_parts::AddPicture(panel, "Lock", "Sprites/ChestPopup/Lock", {-200, 40}, {110, 110});
  popup_widgets::AddBody(panel, "Content", "", {70, 40}, {400, 120}, 34);
  engine::Button& gem =
      popup_widgets::AddButton(panel, "Gem", "", {0, -110}, {300, 120}, popup_widgets::ButtonStyle::Gold);
  ui_parts::AddPicture(gem.GetNode(), "Icon", "Sprites/Gem", {-90, 4}, {64, 64});
  Node& price = *gem.GetNode().Find("Label");
  price.SetSize({170, 100});
  price.SetLocalPosition({32, 4});
  return anchor.AddComponent<SlotPopup>();
}

void SlotPopup::SetTarget(ChestSlot* slot) {
  nextTarget = slot;
  nextTargetLife = slot != nullptr ? slot->GetNode().LifeToken() : std::weak_ptr<void>();
}

ChestSlot* SlotPopup::Slot() const { return slotLife_.expired() ? nullptr : slot_; }

void SlotPopup::Awake() {
  panel_ = GetNode().Find("Panel");
  panel_->Find("Gem")->GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(0);
    OnGemClick();
  });
}

void SlotPopup::Show() {
  // Without a new target the popup keeps the tile of its last show, as long as that still lives.
  if (nextTarget != nullptr && !nextTargetLife.expired()) {
    slot_ = nextTarget;
    slotLife_ = nextTarget->GetNode().LifeToken();
    nextTarget = nullptr;
  }
  ChestSlot* slot = Slot();
  if (slot == nullptr || PriceOf(slot->index) == 0) {
    // Stacked by the manager already: closed again rather than leave the mask up.
    engine::LogWarning("slot popup: no slot for sale to show");
    Popup::Show();
    Hide();
    return;
  }
  price_ = PriceOf(slot->index);
  const std::string price = std::to_string(price_);
  panel_->Find("Gem/Label")->GetComponent<engine::Text>()->SetText(price);
  app_services::BindText(*panel_->Find("Content")->GetComponent<engine::Text>(), "Unlock Pay",
                         {price + " " + app_services::Text("gems")});
  // For a tile 300 right of the middle the pivot is 0.82 and the panel's centre goes (0.5 - 0.82)
  // * 600 = -192 from the tip, with picture 2. That centre, at 108, is within the 228 either way
  // that keeps the panel on screen, so it is not shifted.
  const popup_placement::Placement at =
      popup_placement::Above(slot->GetNode(), *GetNode().Parent(), kPanelWidth, kGap);
  GetNode().SetLocalPosition(at.anchor);
  GetNode().SetPivot({at.pivotX, 0.0f});
  panel_->SetLocalPosition({at.panelX, kPanelHeight / 2.0f});
  panel_->GetComponent<engine::Image>()->SetPath("Sprites/ChestPopup/SlotPanel" + std::to_string(at.variant));
  Popup::Show();
}

void SlotPopup::OnGemClick() {
  ChestSlot* slot = Slot();
  if (slot == nullptr || !IsOpen()) return;
  const int index = slot->index;
  // Exactly the price is enough; it is the price fixed in Show, the one on the button.
  if (GameData::Gem() < price_) {
    slot->Lower();
    Hide();
    PopupManager::Instance()->Show(PopupType::GemNotEnough);
    return;
  }
  // Paid and recorded in one save, then opened in the row.
  if (!ChestManager::Instance().BuySlot(index, price_))
    engine::LogWarning("slot popup: slot " + std::to_string(index) + " could not be bought");
  Hide();
}

void SlotPopup::OnPopupHide() {
  if (ChestSlot* slot = Slot()) slot->Lower();
  // Sent even when the tile is gone.
  EventManager::TriggerEvent("MaskRefresh");
}
