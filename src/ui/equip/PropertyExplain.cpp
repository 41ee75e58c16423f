/*
 * Builds the property help popup and refreshes its headings each time it opens. Build makes three
 * rows with empty headings and keeps pointers to them in labels; Show fills these in the current
 * language before the base class shows the popup. The explanations get their keys once, in Build.
 */
#include "ui/equip/PropertyExplain.h"

#include <string>

#include "core/LanguageService.h"
#include "engine/node/Button.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/AppServices.h"
#include "ui/equip/EquipLook.h"
#include "ui/popups/PopupWidgets.h"
#include "ui/widgets/UiParts.h"

using engine::Node;

namespace {

// Each name serves as node name, end of the icon path and language key, and its place must match
// that in kExplanations.
const char* const kProperties[] = {"Force", "Aim", "Time"};
const char* const kExplanations[] = {"ForceHelp", "AimHelp", "TimeHelp"};

}  // namespace

Popup& PropertyExplain::Build(Node& parent) {
  Node& panel = popup_widgets::AddPanel(parent, "PropertyExplain", {920, 1180}, "");
  app_services::BindText(*panel.Find("Title")->GetComponent<engine::Text>(), "Striker properties");
  auto& popup = panel.AddComponent<PropertyExplain>();
  for (int i = 0; i < 3; ++i) {
    Node& row = panel.AddChild(kProperties[i]);
    // Rows stand at y 290, 40 and -210; being 230 high, they are 20 apart.
    row.SetLocalPosition({0, 290.0f - 250.0f * static_cast<float>(i)});
    row.SetSize({800, 230});
    ui_parts::AddPicture(row, "Icon", std::string("Sprites/Card/Icon") + kProperties[i], {-340, 50}, {96, 96});
    engine::Text& label =
        ui_parts::AddPlainLabel(row, "Label", "", {40, 60}, {640, 60}, 44, ui_parts::kGold, true);
    label.SetAlign(engine::HorizontalAlign::Left);
    popup.labels[static_cast<std::size_t>(i)] = &label;
    engine::Text& text = ui_parts::AddLabel(row, "Text", kExplanations[i], {0, -45}, {800, 130}, 32);
    text.SetWrap(true);
  }
  engine::Button& ok = ui_parts::AddTextButton(panel, "Ok", "OK", {0, -440}, {360, 120},
                                               popup_widgets::ButtonStyle::Green);
  ok.onClick.AddListener([&popup] {
    app_services::PlayUiClick(2);
    popup.Hide();
  });
  return popup;
}

// The headings are put together here because a colon is added to the translated name.
void PropertyExplain::Show() {
  for (std::size_t i = 0; i < 3; ++i)
    equip_look::ShowPlain(*labels[i], LanguageService::GetStringByKey(kProperties[i]) + ": ");
  Popup::Show();
}
