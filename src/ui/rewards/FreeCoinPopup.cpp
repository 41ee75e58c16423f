/*
 * Lays out a panel of five reward rows and turns taps into payments from the ladder, which alone
 * decides what may be taken. Build makes the nodes and hands each row's item its handles, Awake
 * finds them again by name and wires the buttons, and Refresh copies the ladder's state into the
 * items. A tap on slot 0 pays at once through Take; a video slot first stores its number and a
 * ticket, and Take runs when the matching "RewardFinish" comes. Take changes the ladder before it
 * sends any event, so listeners count from the new state.
 */
#include "ui/rewards/FreeCoinPopup.h"

#include <string>

#include "chests/FreeCoinLadder.h"
#include "core/EventArgs.h"
#include "core/EventCallback.h"
#include "core/EventManager.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/AppServices.h"
#include "ui/rewards/FreeCoinItem.h"
#include "ui/widgets/UiParts.h"

using engine::Node;
using popup_widgets::ButtonStyle;

namespace {

// Slot k sits at 390 - 190 * k, so slot 0 is at 390 and slot 4 at -370; rows 172 high leave a gap
// of 18 between them.
constexpr float kRowTop = 390.0f;
constexpr float kRowStep = 190.0f;
constexpr engine::Vector2 kRowSize{820, 172};
constexpr float kButtonX = 235.0f;
constexpr engine::Vector2 kButtonSize{290, 124};

engine::Vector3 WorldPoint(const Node& node) {
  const engine::Vector2 at = node.WorldPosition();
  return {at.x, at.y, 0.0f};
}

// The parts every slot has: the row, its icon, its amount and caption, the
// button and the shade laid over it all.
Node& BuildRow(Node& panel, int index, FreeCoinItem& item) {
  // The row must already hang under the panel by this name; Build adds it before calling.
  Node& row = *panel.Find("Slot" + std::to_string(index));
  row.AddComponent<engine::Image>("Sprites/FreeCoin/Row").SetRaycastTarget(false);
  const bool gems = index == FreeCoinLadder::kGemSlot;
  const char* icon = index == 0 ? "Sprites/FreeCoin/Gift" : gems ? "Sprites/Gem" : "Sprites/FreeCoin/Coins";
  item.iconRt = &ui_parts::AddPicture(row, "Icon", icon, {-320, 0}, {124, 124}).GetNode();
  engine::Text& amount = ui_parts::AddPlainLabel(row, "Amount", "", {-100, 28}, {260, 70}, 52, ui_parts::kGold, true);
  amount.SetText((gems ? "x" : "") + std::to_string(FreeCoinLadder::kReward[index]));
  amount.SetAlign(engine::HorizontalAlign::Left);
  // Slot 2 reads "Video 2 of 4". The total is written out here, so it has to follow any change in
  // the number of video slots.
  engine::Text& caption =
      index == 0 ? ui_parts::AddLabel(row, "Caption", "A free gift every 5 hours", {-100, -38}, {260, 56}, 28)
                 : ui_parts::AddLabel(row, "Caption", "Video {0} of {1}", {-100, -38}, {260, 56}, 28,
                                      ui_parts::kCream, false, {std::to_string(index), "4"});
  caption.SetAlign(engine::HorizontalAlign::Left);
  engine::Button& button =
      index == 0 ? ui_parts::AddTextButton(row, "Button", "Collect", {kButtonX, 0}, kButtonSize, ButtonStyle::Green)
                 : ui_parts::AddTextButton(row, "Button", "Watch", {kButtonX, 0}, kButtonSize, ButtonStyle::Gold);
  if (index > 0) {
    // The label keeps clear of the icon whatever the language's width.
    ui_parts::AddPicture(button.GetNode(), "Video", "Sprites/ChestPopup/Video", {-100, 4}, {62, 62});
    Node& label = *button.GetNode().Find("Label");
    label.SetLocalPosition({40, 4});
    label.SetSize({166, 100});
  }
  item.btn = &button;
  item.index = index;
  return row;
}

}  // namespace

Popup& FreeCoinPopup::Build(Node& parent) {
  Node& panel = popup_widgets::AddPanel(parent, "FreeCoin", {920, 1420}, "");
  // The panel is made with an empty title, and the localised one is bound to its "Title" node
  // here.
  app_services::BindText(*panel.Find("Title")->GetComponent<engine::Text>(), "Free Coins");
  for (int k = 0; k < FreeCoinLadder::kSlots; ++k) {
    Node& row = panel.AddChild("Slot" + std::to_string(k));
    row.SetLocalPosition({0, kRowTop - kRowStep * static_cast<float>(k)});
    row.SetSize(kRowSize);
    if (k == 0) {
      auto& gift = row.AddComponent<FreeCoinTime>();
      // The item component is added before this call because BuildRow writes the button, icon and
      // index into it.
      BuildRow(panel, k, gift);
      Node& face = row.AddChild("Time");
      face.SetLocalPosition({kButtonX, 0});
      face.SetSize(kButtonSize);
      face.AddComponent<engine::Image>("Sprites/FreeCoin/TimeFace").SetRaycastTarget(false);
      ui_parts::AddPicture(face, "Clock", "Sprites/ChestPopup/Clock", {-92, 4}, {60, 60});
      gift.time = &ui_parts::AddPlainLabel(face, "Text", "00:00:00", {30, 4}, {180, 70}, 40, ui_parts::kCream, true);
      gift.timeBtn = &face;
    } else {
      auto& video = row.AddComponent<FreeCoinAD>();
      BuildRow(panel, k, video);
      video.collected = &ui_parts::AddPicture(row, "Collected", "Sprites/FreeCoin/Taken", {kButtonX, 0}, {116, 116})
                             .GetNode();
    }
    // Last, so it lies over the button and takes its taps.
    Node& shade = row.AddChild("Mask");
    shade.SetSize(kRowSize);
    shade.AddComponent<engine::Image>("Sprites/FreeCoin/Shade");
    // Looked up by the base type, so one line serves both the gift's row and the video rows.
    row.GetComponent<FreeCoinItem>()->mask = &shade;
    // The taken mark shows above the shade.
    if (k > 0) row.Find("Collected")->SetSiblingIndex(static_cast<int>(row.ChildCount()) - 1);
  }
  ui_parts::AddTextButton(panel, "Close", "Close", {0, -590}, {360, 124}, ButtonStyle::Red);
  // Added after all the rows and the close button, which Awake looks up by name.
  return panel.AddComponent<FreeCoinPopup>();
}

void FreeCoinPopup::Awake() {
  Node& panel = GetNode();
  for (int k = 0; k < FreeCoinLadder::kSlots; ++k) {
    FreeCoinItem* item = panel.Find("Slot" + std::to_string(k))->GetComponent<FreeCoinItem>();
    // The array holds five entries, so kSlots may not grow past that without it.
    items_[static_cast<std::size_t>(k)] = item;
    item->btn->onClick.AddListener([this, k] {
      app_services::PlayUiClick(1);
      OnCollectClick(k);
    });
  }
  panel.Find("Close")->GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(2);
    Hide();
  });
  // Both stay registered until OnDestroy rather than ending with Hide, since a video may finish
  // after the popup was closed.
  EventManager::StartListening("Tiktok", EventCallback<>(this, &FreeCoinPopup::OnTiktok));
  EventManager::StartListening("RewardFinish", EventCallback<>(this, &FreeCoinPopup::OnRewardFinish));
}

void FreeCoinPopup::OnDestroy() {
  EventManager::StopListening("Tiktok", EventCallback<>(this, &FreeCoinPopup::OnTiktok));
  EventManager::StopListening("RewardFinish", EventCallback<>(this, &FreeCoinPopup::OnRewardFinish));
}

void FreeCoinPopup::Show() {
  // Ticks are skipped while the popup is closed, so the rows are brought up to date before they
  // appear.
  Refresh();
  Popup::Show();
}

void FreeCoinPopup::Refresh() {
  const FreeCoinLadder& ladder = FreeCoinLadder::Instance();
  // With no wait left, the present moment is passed as the end, which leaves nothing to count
  // down.
  items_[0]->Init(ladder.GiftSecondsLeft() > 0 ? ladder.GiftEnd() : engine::DeviceTime().Now());
  for (int k = 1; k < FreeCoinLadder::kSlots; ++k) {
    const FreeCoinLadder::Slot state = ladder.State(k);
    const bool taken = state == FreeCoinLadder::Slot::Taken;
    // Taken gives (true, true), available (false, true), and a slot still waiting for the one
    // before it (false, false).
    items_[static_cast<std::size_t>(k)]->Init(taken, state == FreeCoinLadder::Slot::Available || taken);
  }
}

void FreeCoinPopup::OnTiktok() {
  if (!IsOpen()) return;
  // Every slot is laid out afresh from the ladder: a midnight or a clock
  // moved while the popup is open changes any of them, the countdown's end
  // included.
  Refresh();
}

void FreeCoinPopup::OnCollectClick(int index) {
  if (index < 0 || index >= FreeCoinLadder::kSlots) return;
  FreeCoinLadder& ladder = FreeCoinLadder::Instance();
  // The rows may be up to a tick old, so the ladder is asked again; a stale button only gets the
  // rows redrawn.
  if (ladder.State(index) != FreeCoinLadder::Slot::Available) {
    Refresh();
    return;
  }
  if (index == 0) {
    Take(0);
    return;
  }
  // "RewardFinish" carries no slot, so it is kept here for Take. Asking again replaces both slot
  // and ticket, and only the latest request can then pay.
  videoSlot_ = index;
  videoTicket_ = app_services::AskRewardVideo(RewardType::FreeCoin);
}

void FreeCoinPopup::OnRewardFinish() {
  if (videoTicket_ == 0 || !app_services::IsMyReward(RewardType::FreeCoin, videoTicket_)) return;
  // Cleared before paying, so a repeated event stops at the check above; 0 means no video is
  // awaited.
  videoTicket_ = 0;
  // The video was watched to its end: the reward is paid even if the popup
  // was closed or a midnight passed meanwhile.
  Take(videoSlot_);
}

void FreeCoinPopup::Take(int index) {
  FreeCoinLadder& ladder = FreeCoinLadder::Instance();
  // The gift and a watched video go through different ladder calls. If the ladder refuses, nothing
  // flies and no update is sent.
  if (!(index == 0 ? ladder.Collect(0) : ladder.CollectWatched(index))) {
    if (IsOpen()) Refresh();
    return;
  }
  const int amount = FreeCoinLadder::kReward[index];
  const engine::Vector3 start = WorldPoint(*Item(index).iconRt);
  // The amount is what the balance display counts up, while "count" is only how many widgets fly:
  // 20 for gems or the gift, 10 for a video's coins.
  if (index == FreeCoinLadder::kGemSlot) {
    EventManager::TriggerEvent("FlyGemAnim", EventArgs().Set("gem", amount).Set("count", kFlyGems).Set("start", start));
  } else {
    EventManager::TriggerEvent(
        "FlyCoinAnim",
        EventArgs().Set("coin", amount).Set("count", index == 0 ? kFlyCoins : kFlyVideoCoins).Set("start", start));
  }
  Refresh();
  // Sent last, once the ladder has changed, so the home page's badge counts without the reward
  // just taken.
  EventManager::TriggerEvent("FreeCoinUpdate");
}
