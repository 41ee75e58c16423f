#include "ui/popups/CoinNotEnough.h"

#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/node/Button.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/AppServices.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/UiParts.h"

using popup_widgets::ButtonStyle;

Popup& CoinNotEnough::Build(engine::Node& parent) {
  engine::Node& panel = popup_widgets::AddPanel(parent, "CoinNotEnough", {820, 720}, "");
  app_services::BindText(*panel.Find("Title")->GetComponent<engine::Text>(), "Not enough coins");
  ui_parts::AddPicture(panel, "Coin", "Sprites/Coin", {0, 150}, {130, 130});
  ui_parts::AddPlainLabel(panel, "Need", "", {0, 30}, {680, 70}, 40, ui_parts::kGold, true);
  ui_parts::AddLabel(panel, "Hint", "Free coins are coming soon.", {0, -60}, {680, 90}, 34).SetWrap(true);
  ui_parts::AddTextButton(panel, "Ok", "OK", {0, -220}, {400, 130}, ButtonStyle::Green);
  return panel.AddComponent<CoinNotEnough>();
}

void CoinNotEnough::Awake() {
  need_ = GetNode().Find("Need")->GetComponent<engine::Text>();
  GetNode().Find("Ok")->GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(2);
    Hide();
  });
}

int CoinNotEnough::priceShown_ = 0;

Popup* CoinNotEnough::ShowFor(int coins) {
  PopupManager* popups = PopupManager::Instance();
  if (popups == nullptr) return nullptr;
  priceShown_ = coins;
  Popup* shown = popups->Show(PopupType::CoinNotEnough);
  priceShown_ = 0;
  return shown;
}

void CoinNotEnough::Show() {
  app_services::PlaySound("notEnough");
  if (priceShown_ > 0) {
    app_services::BindText(*need_, "Price: {0} coins", {std::to_string(priceShown_)});
  } else {
    app_services::BindText(*need_, "Entry fee: {0} coins",
                           {GameData::GetPledgeStr(static_cast<float>(ShareClass::pledge / 2))});
  }
  Popup::Show();
}
