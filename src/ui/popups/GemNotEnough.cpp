/*
 * Tells the player that gems are short and, in the home scene, offers the way to the store. Build
 * places both buttons; Show then decides at each opening whether the store button appears, since
 * the same instance may be shown again. Paying and granting happen elsewhere: the store button
 * just raises an event.
 */
#include "ui/popups/GemNotEnough.h"

#include "core/EventManager.h"
#include "engine/node/Button.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/AppServices.h"
#include "ui/home/HomeScene.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/UiParts.h"

using popup_widgets::ButtonStyle;

namespace {

// False as well when there is no current scene, because casting a null pointer gives null.
bool InHomeScene() { return dynamic_cast<Home*>(SceneManager::sc()) != nullptr; }

}  // namespace

Popup& GemNotEnoughPopup::Build(engine::Node& parent) {
  engine::Node& panel = popup_widgets::AddPanel(parent, "GemNotEnough", {820, 700}, "");
  app_services::BindText(*panel.Find("Title")->GetComponent<engine::Text>(), "Not enough gems");
  ui_parts::AddPicture(panel, "Gem", "Sprites/Gem", {0, 140}, {130, 130});
  ui_parts::AddLabel(panel, "Hint", kFreeGemsHint, {0, -20}, {680, 130}, 34)
      .SetWrap(true);
  ui_parts::AddTextButton(panel, "Store", "Store", {170, -210}, {300, 130}, ButtonStyle::Green);
  ui_parts::AddTextButton(panel, "Ok", "OK", {-170, -210}, {300, 130}, ButtonStyle::Red);
  return panel.AddComponent<GemNotEnoughPopup>();
}

void GemNotEnoughPopup::Awake() {
  engine::Node& panel = GetNode();
  panel.Find("Ok")->GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(2);
    Hide();
  });
  panel.Find("Store")->GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(1);
    OnStoreClick();
  });
}

void GemNotEnoughPopup::Show() {
  app_services::PlaySound("notEnough");
  // The store is a page of the home scene; elsewhere OK stands alone.
  const bool home = InHomeScene();
  engine::Node& panel = GetNode();
  panel.Find("Store")->SetActive(home);
  // Beside the store button at 170, OK sits at -170; alone, it moves to the centre at 0.
  panel.Find("Ok")->SetLocalPosition({home ? -170.0f : 0.0f, -210.0f});
  Popup::Show();
}

// Checks the scene again, so a direct call outside home does nothing. The popup is not hidden
// here.
void GemNotEnoughPopup::OnStoreClick() {
  if (InHomeScene()) EventManager::TriggerEvent("GemJump");
}
