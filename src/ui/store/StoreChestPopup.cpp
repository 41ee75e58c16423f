/*
 * Builds the store chest offer and keeps pointers to the widgets that change with the chest. Build
 * lays the panel out once and fills it for Tree, Open shows it through the popup manager and then
 * calls Init, and Init rewrites the texts and the picture for the chosen type. The type is kept in
 * type_, which OnBuyClick reads for the price check and passes to store_chest::Buy.
 */
#include "ui/store/StoreChestPopup.h"

#include "data/GameData.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/AppServices.h"
#include "ui/chests/ChestLook.h"
#include "ui/popup/PopupManager.h"
#include "ui/popups/PopupWidgets.h"
#include "ui/store/StoreChestPurchase.h"
#include "ui/widgets/UiParts.h"

using engine::Node;

namespace {

// The superior cards each store chest promises: Tree, Silver, Gold.
constexpr int kSuperiorCards[] = {8, 20, 50};

// Returns the text rather than the row, since the text is all that changes later. It starts empty
// and is filled by Init.
engine::Text& Row(Node& panel, const char* name, const char* icon, float y, engine::Vector2 iconSize) {
  Node& row = panel.AddChild(name);
  row.SetLocalPosition({0, y});
  row.SetSize({700, 96});
  ui_parts::AddPicture(row, "Icon", icon, {-270, 0}, iconSize);
  engine::Text& text = ui_parts::AddPlainLabel(row, "Text", "", {60, 0}, {520, 80}, 44, ui_parts::kCream, true);
  text.SetAlign(engine::HorizontalAlign::Left);
  return text;
}

}  // namespace

Popup& StoreChestPopup::Build(Node& parent) {
  Node& panel = popup_widgets::AddPanel(parent, "StoreChest", {880, 1240}, "");
  auto& popup = panel.AddComponent<StoreChestPopup>();
  // Needs the panel to come with a "Title" child holding a Text, which Init later binds to the
  // chest's name.
  popup.title_ = panel.Find("Title")->GetComponent<engine::Text>();
  popup.chest_ = &ui_parts::AddPicture(panel, "Chest", "Sprites/Chest/Tree", {0, 300}, {340, 340});
  popup.chest_->SetPreserveAspect(true);
  popup.coins_ = &Row(panel, "Coins", "Sprites/Coin", 80, {84, 84});
  popup.gems_ = &Row(panel, "Gems", "Sprites/Gem", -20, {84, 84});
  popup.cards_ = &Row(panel, "Cards", "Sprites/Card/Back", -120, {62, 84});
  popup.superior_ = &Row(panel, "Superior", "Sprites/Card/FrontEpic", -220, {62, 84});

  engine::Button& close = ui_parts::AddTextButton(panel, "Close", "Close", {-215, -440}, {320, 130},
                                                  popup_widgets::ButtonStyle::Red);
  close.onClick.AddListener([&popup] {
    app_services::PlayUiClick(2);
    popup.Hide();
  });
  engine::Button& buy = popup_widgets::AddButton(panel, "Buy", "", {185, -440}, {380, 130},
                                                 popup_widgets::ButtonStyle::Green);
  Node& label = *buy.GetNode().Find("Label");
  // Moved right to leave room for the gem picture added at the left of the price.
  label.SetLocalPosition({35, 4});
  label.SetSize({230, 100});
  popup.price_ = label.GetComponent<engine::Text>();
  ui_parts::AddPicture(buy.GetNode(), "Gem", "Sprites/Gem", {-115, 2}, {76, 76});
  buy.onClick.AddListener([&popup] {
    app_services::PlayUiClick(0);
    popup.OnBuyClick();
  });
  // Comes last because Init writes through the pointers set above.
  popup.Init(ChestType::Tree);
  return popup;
}

StoreChestPopup* StoreChestPopup::Open(ChestType type) {
  PopupManager* popups = PopupManager::Instance();
  if (popups == nullptr) return nullptr;
  auto* offer = dynamic_cast<StoreChestPopup*>(popups->Show(PopupType::StoreChest));
  // After Show, so the chosen chest replaces whatever the panel held. The cast gives null when
  // Show returns no popup or one of another class, and Open then returns null.
  if (offer != nullptr) offer->Init(type);
  return offer;
}

void StoreChestPopup::Init(ChestType type) {
  // Also guards the table index below, which has room for three types only.
  if (!store_chest::IsSold(type)) return;
  type_ = type;
  const chest_look::Contents contents = chest_look::ContentsOf(type);
  // Counted from Tree: Tree reads index 0, which is 8 cards. Silver and Gold must follow Tree
  // directly in the enum for 20 and 50 to match.
  const int superior = kSuperiorCards[static_cast<int>(type) - static_cast<int>(ChestType::Tree)];
  chest_->SetPath(chest_look::Picture(type));
  app_services::BindText(*title_, chest_look::NameKey(type));
  coins_->SetText(contents.coins);
  gems_->SetText(contents.gems);
  app_services::BindText(*cards_, "ChestCard",
                         {std::to_string(contents.cardsLow), std::to_string(contents.cardsHigh)});
  app_services::BindText(*superior_, "x{0} Rare", {std::to_string(superior)});
  price_->SetText(std::to_string(store_chest::Price(type)));
}

void StoreChestPopup::OnBuyClick() {
  // Checked before hiding, so the offer stays under the shortage popup. Buy checks the balance
  // again by itself.
  if (GameData::Gem() < store_chest::Price(type_)) {
    if (PopupManager* popups = Manager()) popups->Show(PopupType::GemNotEnough);
    return;
  }
  // Hidden before Buy, which shows a popup of its own.
  Hide();
  store_chest::Buy(type_);
}
