/*
 * Lists the rules of the three modes in one panel and reorders the sections every time it opens.
 * Build creates a box per entry of kSections but gives it no position; Show places the boxes from
 * the top down, starting with the mode in ShareClass::mode. The node names in the table connect
 * the two steps.
 */
#include "ui/popups/HelpPopup.h"

#include "core/ShareClass.h"
#include "engine/node/Button.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/AppServices.h"
#include "ui/widgets/UiParts.h"

using popup_widgets::ButtonStyle;

namespace {

struct Section {
  Mode mode;
  // Used three ways: as the child's name, as the key Show finds it by, and as the end of the
  // emblem's path, so "Carrom" loads "Sprites/Home/EmblemCarrom". Renaming one needs a picture of
  // the same name.
  const char* node;
  const char* title;
  const char* body;
};
const Section kSections[] = {{Mode::Carrom, "Carrom", "Carrom", "HelpCarrom"},
                             {Mode::Freestyle, "Freestyle", "Freestyle", "HelpFreestyle"},
                             {Mode::DiscPool, "DiscPool", "Disc Pool", "HelpDiscPool"}};
constexpr float kSectionTop = 290.0f;
// Equal to the box height set in Build, so the boxes touch without overlapping: their centres are
// at 290, 20 and -250.
constexpr float kSectionStep = 270.0f;

}  // namespace

Popup& HelpPopup::Build(engine::Node& parent) {
  engine::Node& panel = popup_widgets::AddPanel(parent, "Help", {900, 1360}, "");
  app_services::BindText(*panel.Find("Title")->GetComponent<engine::Text>(), "How to Play");
  ui_parts::AddLabel(panel, "Controls", "HelpControls", {0, 510}, {780, 80}, 30).SetWrap(true);
  for (const Section& section : kSections) {
    engine::Node& box = panel.AddChild(section.node);
    box.SetSize({780, 270});
    ui_parts::AddPicture(box, "Emblem", std::string("Sprites/Home/Emblem") + section.node, {-320, 60}, {110, 110});
    ui_parts::AddLabel(box, "Title", section.title, {60, 90}, {640, 60}, 44, ui_parts::kGold, true);
    ui_parts::AddLabel(box, "Body", section.body, {60, -40}, {640, 190}, 30).SetWrap(true);
  }
  ui_parts::AddTextButton(panel, "Ok", "OK", {0, -560}, {400, 130}, ButtonStyle::Green);
  return panel.AddComponent<HelpPopup>();
}

void HelpPopup::Awake() {
  GetNode().Find("Ok")->GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(2);
    Hide();
  });
}

void HelpPopup::Show() {
  // The rule set on the table first.
  float y = kSectionTop;
  // Two passes over the same table: the first places the current mode, the second the others in
  // table order. For DiscPool this gives DiscPool 290, Carrom 20, Freestyle -250. A mode missing
  // from the table would simply leave all three in table order.
  for (const Section& section : kSections) {
    if (section.mode != ShareClass::mode) continue;
    GetNode().Find(section.node)->SetLocalPosition({0, y});
    y -= kSectionStep;
  }
  for (const Section& section : kSections) {
    if (section.mode == ShareClass::mode) continue;
    GetNode().Find(section.node)->SetLocalPosition({0, y});
    y -= kSectionStep;
  }
  Popup::Show();
}
