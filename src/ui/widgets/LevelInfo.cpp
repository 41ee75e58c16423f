/*
 * Builds the level badge and experience bar, then keeps them in step with GameData through an
 * event subscription. Build creates the child nodes first, adds the component, fills in its
 * pointers and refreshes it. OnEnable and OnDisable subscribe and unsubscribe as a pair.
 */
#include "ui/widgets/LevelInfo.h"

#include <algorithm>
#include <string>

#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/widgets/UiParts.h"

LevelInfo& LevelInfo::Build(engine::Node& parent, engine::Vector2 position) {
  engine::Node& node = parent.AddChild("LevelInfo");
  node.SetLocalPosition(position);
  node.SetSize({330, 64});
  ui_parts::AddPicture(node, "Badge", "Sprites/Home/LevelBadge", {-135, 0}, {64, 64});
  engine::Text& levelText = ui_parts::AddPlainLabel(node, "Level", "1", {-135, 1}, {50, 40}, 30, ui_parts::kCream, true);
  ui_parts::AddPicture(node, "Track", "Sprites/Home/ExpTrack", {30, 0}, {250, 34});
  engine::Image& bar = ui_parts::AddPicture(node, "Bar", "Sprites/Home/ExpFill", {30, 0}, {240, 24});
  bar.SetFill(engine::FillMethod::Horizontal);
  engine::Text& expText = ui_parts::AddPlainLabel(node, "Exp", "0/0", {30, 0}, {230, 30}, 24, ui_parts::kCream, true);
  LevelInfo& info = node.AddComponent<LevelInfo>();
  info.level = &levelText;
  info.exp = &expText;
  info.expBar = &bar;
  // The Refresh from OnEnable returns early while the pointers are null, so the first real values
  // are written here.
  info.Refresh();
  return info;
}

void LevelInfo::OnEnable() {
  EventManager::StartListening(kUserInfoChange, EventCallback<>(this, &LevelInfo::Refresh));
  Refresh();
}

void LevelInfo::OnDisable() {
  EventManager::StopListening(kUserInfoChange, EventCallback<>(this, &LevelInfo::Refresh));
}

void LevelInfo::Refresh() {
  if (level == nullptr) return;  // enabled while Build still sets it up
  const int current = GameData::Level();
  const int gathered = GameData::data().userData.exp;
  const int needed = ShareClass::UpgradeExp(current);
  level->SetText(std::to_string(current));
  exp->SetText(std::to_string(gathered) + "/" + std::to_string(needed));
  // The text keeps the raw numbers while the bar is clamped: 150 of 100 reads "150/100" with a
  // full bar. A need of zero or less skips the division and also fills the bar.
  expBar->SetFillAmount(needed > 0 ? std::clamp(static_cast<float>(gathered) / static_cast<float>(needed), 0.0f, 1.0f)
                                   : 1.0f);
}
