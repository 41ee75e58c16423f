#include "ui/widgets/BalanceDisplay.h"

#include <string>

#include "core/EventManager.h"
#include "data/GameData.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/AppServices.h"
#include "ui/widgets/UiParts.h"

BalanceDisplay& BalanceDisplay::Build(engine::Node& parent, Kind kind, engine::Vector2 position, float width) {
  engine::Node& node = parent.AddChild(kind == Kind::Coin ? "Coins" : "Gems");
  node.SetLocalPosition(position);
  node.SetSize({width, 76});
  node.AddComponent<engine::Image>("Sprites/Home/BalancePlate");
  node.AddComponent<engine::Button>();
  ui_parts::AddPicture(node, "Icon", kind == Kind::Coin ? "Sprites/Coin" : "Sprites/Gem", {-width / 2.0f + 30.0f, 0},
                       {76, 76});
  ui_parts::AddPicture(node, "Plus", "Sprites/Home/Plus", {width / 2.0f - 30.0f, 0}, {44, 44});
  engine::Text& text = ui_parts::AddPlainLabel(node, "Amount", "0", {0, 0}, {width - 130.0f, 50}, 36, ui_parts::kGold,
                                               true);
  BalanceDisplay& display = node.AddComponent<BalanceDisplay>(kind);
  display.amount = &text;
  display.Refresh();
  return display;
}

void BalanceDisplay::Awake() {
  GetNode().GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(0);
    EventManager::TriggerEvent(kind == Kind::Coin ? "CoinJump" : "GemJump");
  });
}

void BalanceDisplay::OnEnable() {
  EventManager::StartListening(EventName(), EventCallback<int>(this, &BalanceDisplay::OnBalanceChange));
  Refresh();
}

void BalanceDisplay::OnDisable() {
  EventManager::StopListening(EventName(), EventCallback<int>(this, &BalanceDisplay::OnBalanceChange));
}

void BalanceDisplay::OnBalanceChange(int value) {
  if (amount == nullptr) return;  // enabled while Build still sets it up
  amount->SetText(std::to_string(value)); }

void BalanceDisplay::Refresh() { OnBalanceChange(kind == Kind::Coin ? GameData::Coin() : GameData::Gem()); }
