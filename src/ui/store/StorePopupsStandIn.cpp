// STAND-IN, deleted at merge (see ChestOpenPopupStandIn.h): a plain opening
// popup that says which chest is being opened and finishes the opening when
// closed, and a plain gem shortage.

#include "chests/ChestOpening.h"
#include "engine/node/Button.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/popup/PopupManager.h"
#include "ui/popups/PopupWidgets.h"
#include "ui/store/ChestOpenPopupStandIn.h"

// One value for the whole class. Build reads it while making the panel, so it has to be set before
// that to appear in the text.
ChestType ChestOpenPopup::type = ChestType::Free0;

namespace {

// Adds only its panel to Popup. The OK button hides it and nothing else happens.
class GemShortageStandIn : public Popup {
 public:
  static Popup& Build(engine::Node& parent) {
    engine::Node& panel = popup_widgets::AddPanel(parent, "GemNotEnough", {760, 520}, "Not enough gems");
    engine::Button& ok = popup_widgets::AddButton(panel, "Ok", "OK", {0, -150}, {360, 120},
                                                  popup_widgets::ButtonStyle::Green);
    auto& popup = panel.AddComponent<GemShortageStandIn>();
    ok.onClick.AddListener([&popup] { popup.Hide(); });
    return popup;
  }
};

// Ties the opening's end to the popup's hiding. Without Finish the opening would stay current, and
// BeginStore refuses a new chest while one is open.
class OpeningStandIn : public ChestOpenPopup {
 public:
  void OnPopupHide() override { ChestOpening::Finish(); }
};

}  // namespace

Popup& ChestOpenPopup::Build(engine::Node& parent) {
  engine::Node& panel = popup_widgets::AddPanel(parent, "ChestOpen", {760, 520}, "Chest opening");
  // Shows the enum's number, not a name.
  popup_widgets::AddBody(panel, "Type", std::to_string(static_cast<int>(type)), {0, 20}, {600, 80});
  engine::Button& ok = popup_widgets::AddButton(panel, "Ok", "OK", {0, -150}, {360, 120},
                                                popup_widgets::ButtonStyle::Green);
  // The derived class is attached here, so that hiding the panel runs its OnPopupHide.
  auto& popup = panel.AddComponent<OpeningStandIn>();
  ok.onClick.AddListener([&popup] { popup.Hide(); });
  return popup;
}

// Registers a template only where the kind has none yet, so popups registered earlier are kept and
// a second call changes nothing.
void RegisterStoreStandInPopups() {
  if (!PopupManager::HasTemplate(PopupType::ChestOpen))
    PopupManager::RegisterTemplate(PopupType::ChestOpen, &ChestOpenPopup::Build);
  if (!PopupManager::HasTemplate(PopupType::GemNotEnough))
    PopupManager::RegisterTemplate(PopupType::GemNotEnough, &GemShortageStandIn::Build);
}
