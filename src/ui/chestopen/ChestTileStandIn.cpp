// STAND-IN: see ChestTileStandIn.h.

#include "ui/chestopen/ChestTileStandIn.h"

#include <algorithm>
#include <string>

#include "chests/ChestManager.h"
#include "chests/ChestOpening.h"
#include "data/GameData.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/popup/PopupManager.h"
#include "ui/popups/PopupWidgets.h"
#include "ui/widgets/UiParts.h"

namespace {

using popup_widgets::ButtonStyle;

// A plain popup for a chest that is not ready. OnTileClick puts the chest into the static `chest`
// and shows the popup; from there the player either starts the wait or pays gems, which records an
// opening and passes control to the ChestOpen popup.
class ChestPopupStandIn : public Popup {
 public:
  // Must be set before Show, which takes the picture and the price from it.
  static CChest chest;
  static Popup& Build(engine::Node& parent) {
    engine::Node& panel = popup_widgets::AddPanel(parent, "Chest", {820, 720}, "");
    ui_parts::AddPicture(panel, "Picture", "Sprites/Chest/Free0", {0, 110}, {300, 300});
    ChestPopupStandIn& popup = panel.AddComponent<ChestPopupStandIn>();
    popup.picture_ = panel.Find("Picture");
    popup_widgets::AddButton(panel, "Unlock", "Unlock", {-200, -220}, {340, 130}, ButtonStyle::Green)
        .onClick.AddListener([&popup] { popup.OnUnlock(); });
    // The price label is looked up once here; Show rewrites its text for the current chest.
    popup.openLabel_ = popup_widgets::AddButton(panel, "Open", "", {200, -220}, {340, 130}, ButtonStyle::Gold)
                           .GetNode()
                           .Find("Label")
                           ->GetComponent<engine::Text>();
    panel.Find("Open")->GetComponent<engine::Button>()->onClick.AddListener([&popup] { popup.OnOpen(); });
    return popup;
  }
  void Show() override {
    static const char* const names[] = {"Free0", "Free1", "Free2", "Tree", "Silver", "Gold"};
    // The clamp keeps the index within the six names whatever value the type has.
    picture_->GetComponent<engine::Image>()->SetPath(std::string("Sprites/Chest/") +
                                                     names[std::clamp(static_cast<int>(chest.type), 0, 5)]);
    openLabel_->SetText(std::to_string(Price()));
    Popup::Show();
  }

 private:
  // One gem for each full 600 seconds left, and at least 1: 1500 seconds cost 2 gems, 599 seconds
  // cost 1.
  static int Price() { return std::max<int>(1, static_cast<int>(chest.SecondsLeft() / 600)); }
  void OnUnlock() {
    ChestManager::Instance().OpenChest(chest);
    Hide();
  }
  // The opening has to be recorded before ChestOpen is shown, because that popup reads the record.
  // If it is refused, this popup stays up beneath the message and the chest keeps its slot.
  void OnOpen() {
    PopupManager* manager = Manager();
    if (!ChestOpening::BeginFromSlot(chest, Price())) {
      if (manager != nullptr) manager->Show(PopupType::GemNotEnough);
      return;
    }
    Hide();
    if (manager != nullptr) manager->Show(PopupType::ChestOpen);
  }

  engine::Node* picture_ = nullptr;
  engine::Text* openLabel_ = nullptr;
};

CChest ChestPopupStandIn::chest;

}  // namespace

namespace chest_tile_standin {

void OnTileClick(int slot) {
  PopupManager* manager = PopupManager::Instance();
  const auto& chests = ChestManager::Instance().Chests();
  if (manager == nullptr || slot < 0 || slot >= static_cast<int>(chests.size())) return;
  // A copy, because BeginFromSlot removes the chest from the manager and still reads its type
  // afterwards. A reference into the list might no longer be valid by then.
  const CChest chest = chests[static_cast<std::size_t>(slot)];
  // A chest ready to claim skips the popup and opens at a price of 0.
  if (chest.State() == ChestState::Claim) {
    if (ChestOpening::BeginFromSlot(chest, 0)) manager->Show(PopupType::ChestOpen);
    return;
  }
  // Registers on first use, and leaves a template that is already there for this popup kind in
  // place.
  if (!PopupManager::HasTemplate(PopupType::Chest))
    PopupManager::RegisterTemplate(PopupType::Chest, &ChestPopupStandIn::Build);
  ChestPopupStandIn::chest = chest;
  manager->Show(PopupType::Chest);
}

}  // namespace chest_tile_standin
