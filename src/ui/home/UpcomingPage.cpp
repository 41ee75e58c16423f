/*
 * Builds a placeholder page from a Definition and answers its tiles with the same notice. Build
 * lays out title, panel and tile row, then adds the component; Awake finds the tile buttons among
 * the page's children and gives them their click handler.
 */
#include "ui/home/UpcomingPage.h"

#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/AppServices.h"
#include "ui/popups/ComingSoon.h"
#include "ui/widgets/UiParts.h"

using engine::Node;

UpcomingPage& UpcomingPage::Build(Node& pages, const Definition& definition) {
  Node& page = pages.AddChild(definition.node);
  page.SetSize({1080, 1920});
  Node& plate = page.AddChild("TitlePlate");
  plate.SetLocalPosition({0, 650});
  plate.SetSize({620, 120});
  plate.AddComponent<engine::Image>("Sprites/Home/TitlePlate").SetRaycastTarget(false);
  ui_parts::AddLabel(plate, "Title", definition.titleKey, {0, 4}, {520, 90}, 64, ui_parts::kGold, true);

  Node& panel = page.AddChild("Panel");
  panel.SetLocalPosition({0, 250});
  panel.SetSize({900, 560});
  panel.AddComponent<engine::Image>("Sprites/Home/InfoPanel").SetRaycastTarget(false);
  ui_parts::AddPicture(panel, "Emblem", definition.emblem, {0, 110}, {260, 260});
  ui_parts::AddLabel(panel, "Soon", "Opening soon", {0, -90}, {760, 80}, 56, ui_parts::kGold, true);
  engine::Text& body = ui_parts::AddLabel(panel, "Body", definition.bodyKey, {0, -190}, {760, 110}, 36);
  body.SetWrap(true);

  const float spacing = 300.0f;
  // Centres the row on x = 0: three tiles start at -300 and stand at -300, 0 and 300, two stand at
  // -150 and 150. With no tiles the loop does not run and the value is not used.
  const float first = -spacing * static_cast<float>(definition.tiles.size() - 1) / 2.0f;
  for (std::size_t i = 0; i < definition.tiles.size(); ++i) {
    const Tile& tile = definition.tiles[i];
    engine::Button& button = ui_parts::AddPictureButton(page, tile.node, "Sprites/Home/Tile",
                                                        {first + spacing * static_cast<float>(i), -250}, {270, 300});
    ui_parts::AddPicture(button.GetNode(), "Icon", tile.picture, {0, 35}, {170, 170});
    ui_parts::AddLabel(button.GetNode(), "Label", tile.key, {0, -100}, {240, 60}, 36, ui_parts::kCream, true);
  }
  // Added last, so that the tiles are already children of the page when Awake looks for them.
  return page.AddComponent<UpcomingPage>();
}

void UpcomingPage::Awake() {
  Node& page = GetNode();
  for (std::size_t i = 0; i < page.ChildCount(); ++i) {
    // Only direct children are checked. The title plate and the panel carry no Button and are
    // skipped.
    if (auto* button = page.Child(i).GetComponent<engine::Button>()) {
      button->onClick.AddListener([] {
        app_services::PlayUiClick(1);
        ComingSoon::Notify();
      });
    }
  }
}

void UpcomingPage::OpenSection(int kind) {
  (void)kind;
  ComingSoon::Notify();
}
