/*
 * Adds a number badge to a button and keeps it equal to the ladder's count of waiting rewards.
 * Build makes the nodes, Awake finds them and subscribes Refresh to two events, and OnDestroy
 * removes both subscriptions.
 */
#include "ui/rewards/FreeCoinBtn.h"

#include <string>

#include "chests/FreeCoinLadder.h"
#include "core/EventCallback.h"
#include "core/EventManager.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/widgets/UiParts.h"

FreeCoinBtn& FreeCoinBtn::Build(engine::Node& button) {
  const engine::Vector2 size = button.Size();
  // Placed near the top right corner, 14 in from the side and 10 down: a 200 by 100 button puts it
  // at (86, 40).
  engine::Node& badge = ui_parts::AddPicture(button, "Badge", "Sprites/FreeCoin/Badge",
                                             {size.x / 2.0f - 14.0f, size.y / 2.0f - 10.0f}, {64, 64})
                            .GetNode();
  ui_parts::AddPlainLabel(badge, "Count", "", {0, 2}, {48, 48}, 36, ui_parts::kCream, true);
  return button.AddComponent<FreeCoinBtn>();
}

void FreeCoinBtn::Awake() {
  badge_ = GetNode().Find("Badge");
  countText = badge_->Find("Count")->GetComponent<engine::Text>();
  EventManager::StartListening("FreeCoinUpdate", EventCallback<>(this, &FreeCoinBtn::Refresh));
  EventManager::StartListening("Tiktok", EventCallback<>(this, &FreeCoinBtn::Refresh));
  Refresh();
}

void FreeCoinBtn::OnDestroy() {
  EventManager::StopListening("FreeCoinUpdate", EventCallback<>(this, &FreeCoinBtn::Refresh));
  EventManager::StopListening("Tiktok", EventCallback<>(this, &FreeCoinBtn::Refresh));
}

void FreeCoinBtn::Refresh() {
  // Counted with the day's reset applied, as the popup will show it; the
  // ladder's entry is left as it is.
  const int count = FreeCoinLadder::Instance().BadgeCount();
  // Skips the text and visibility work on ticks without a change. count_ starts at -1, so a first
  // count of 0 still gets through and hides the badge.
  if (count == count_) return;
  count_ = count;
  countText->SetText(std::to_string(count));
  badge_->SetActive(count > 0);
}
