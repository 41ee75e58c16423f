/*
 * Asks whether to quit, with a body text that follows the state of the save while the question is
 * open. Build and Awake share the button names, Update swaps the body when its key changes, and
 * the two buttons lead to a quit request or to closing the dialog.
 */
#include "ui/popups/ExitPopup.h"

#include "engine/node/Button.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/AppServices.h"
#include "ui/QuitRequest.h"
#include "ui/popups/SaveStateNote.h"
#include "ui/widgets/UiParts.h"

using popup_widgets::ButtonStyle;

Popup& ExitPopup::Build(engine::Node& parent) {
  engine::Node& panel = popup_widgets::AddPanel(parent, "Exit", {820, 720}, "");
  app_services::BindText(*panel.Find("Title")->GetComponent<engine::Text>(), "Leave the game?");
  engine::Text& body =
      ui_parts::AddLabel(panel, "Body", save_state_note::ExitBodyKey(), {0, 70}, {680, 130}, 36);
  body.SetWrap(true);
  ui_parts::AddTextButton(panel, "Stay", "Stay", {-170, -200}, {300, 130}, ButtonStyle::Green);
  ui_parts::AddTextButton(panel, "ExitGame", "Exit", {170, -200}, {300, 130}, ButtonStyle::Red);
  return panel.AddComponent<ExitPopup>();
}

void ExitPopup::Awake() {
  engine::Node& node = GetNode();
  node.Find("Stay")->GetComponent<engine::Button>()->onClick.AddListener([this] { OnStayClick(); });
  node.Find("ExitGame")->GetComponent<engine::Button>()->onClick.AddListener([this] { OnExitClick(); });
}

// The store may finish a sync, or refuse one, while the question is open.
void ExitPopup::Update(float) {
  const char* key = save_state_note::ExitBodyKey();
  // Compares pointers, not characters, so an unchanged key costs no rebinding each frame.
  // shownKey_ starts null, so the first update with a key binds the text once.
  if (key == shownKey_) return;
  shownKey_ = key;
  app_services::BindText(*GetNode().Find("Body")->GetComponent<engine::Text>(), key);
}

void ExitPopup::OnExitClick() {
  app_services::PlayUiClick(2);
  QuitRequest::Request();
}

void ExitPopup::OnStayClick() {
  app_services::PlayUiClick(2);
  Hide();
}
