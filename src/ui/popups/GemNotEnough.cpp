#include "ui/popups/GemNotEnough.h"

#include "engine/node/Button.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/AppServices.h"
#include "ui/widgets/UiParts.h"

using popup_widgets::ButtonStyle;

Popup& GemNotEnoughPopup::Build(engine::Node& parent) {
  engine::Node& panel = popup_widgets::AddPanel(parent, "GemNotEnough", {820, 680}, "");
  app_services::BindText(*panel.Find("Title")->GetComponent<engine::Text>(), "Not enough gems");
  ui_parts::AddPicture(panel, "Gem", "Sprites/Gem", {0, 130}, {130, 130});
  ui_parts::AddLabel(panel, "Hint", "GemShortHint", {0, -30}, {680, 130}, 34).SetWrap(true);
  ui_parts::AddTextButton(panel, "Ok", "OK", {0, -210}, {400, 130}, ButtonStyle::Green);
  return panel.AddComponent<GemNotEnoughPopup>();
}

void GemNotEnoughPopup::Awake() {
  GetNode().Find("Ok")->GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(2);
    Hide();
  });
}

void GemNotEnoughPopup::Show() {
  app_services::PlaySound("notEnough");
  Popup::Show();
}
