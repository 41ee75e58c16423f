/*
 * Shows one chest of the slot row above its tile and lets the player start its countdown, shorten
 * it with a video, or open it, free when ready or for gems before that. SetTarget leaves a tile
 * for the next Show, which copies the tile's chest into chest_, fixes the price and fills and
 * places the panel. The handlers act on that copy through ChestManager and then copy the tile's
 * data again, as each Tiktok event does while the popup is open. Video buttons only ask; the
 * reward is applied when RewardFinish matches the kept ticket. Both ways of opening end in
 * BeginOpening.
 */
#include "ui/chests/ChestPopup.h"

#include <cstdio>

#include "chests/ChestManager.h"
#include "chests/ChestOpening.h"
#include "core/EventManager.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/AppServices.h"
#include "ui/chestopen/ChestOpenPopup.h"
#include "ui/chests/ChestLook.h"
#include "ui/chests/ChestTile.h"
#include "ui/chests/PopupPlacement.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/UiParts.h"

using engine::Node;
using popup_widgets::ButtonStyle;

namespace {

// Carries the tile from SetTarget to the next Show, which takes it once and clears it.
Chest* nextTarget = nullptr;
// The target is checked against its node's life, so a target set for a
// show that never came is never used once its scene is gone.
std::weak_ptr<void> nextTargetLife;

// Pads each part to two digits, so an hour and a half reads "01:30:00".
std::string Clock(const CTime& length) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", length.hour, length.minute, length.second);
  return text;
}

// ChestState::Open means the countdown is running, not that the chest has been opened; a finished
// one is in Claim. The chest itself is left out, so the answer is about the other slots.
bool AnotherChestCounting(const CChest& self) {
  for (const CChest& chest : ChestManager::Instance().Chests())
    if (!(chest == self) && chest.State() == ChestState::Open) return true;
  return false;
}

// A button with a picture at its left and its label beside it; an empty
// key leaves the label to the popup (a price, a label made of parts).
engine::Button& IconButton(Node& panel, const char* name, const char* icon, const std::string& key, float x,
                           ButtonStyle style) {
  // The button is 270 wide, so its left edge is at -135. The icon covers -122 to -58 and the label
  // starts at -53, just clear of it.
  engine::Button& button = key.empty() ? popup_widgets::AddButton(panel, name, "", {x, -190}, {270, 130}, style)
                                       : ui_parts::AddTextButton(panel, name, key, {x, -190}, {270, 130}, style);
  Node& node = button.GetNode();
  Node& label = *node.Find("Label");
  if (icon != nullptr) {
    ui_parts::AddPicture(node, "Icon", icon, {-90, 4}, {64, 64});
    label.SetSize({170, 100});
    label.SetLocalPosition({32, 4});
  }
  return button;
}

}  // namespace

// The anchor's pivot is its bottom centre and the panel is raised by half its height, so the
// panel's lower edge lies at the anchor's position. Place can then set the anchor to a point above
// the tile and shift the panel sideways on its own.
Popup& ChestPopup::Build(Node& parent) {
  Node& anchor = parent.AddChild("Chest");
  anchor.SetSize({kPanelWidth, kPanelHeight});
  anchor.SetPivot({0.5f, 0.0f});
  Node& panel = anchor.AddChild("Panel");
  panel.SetSize({kPanelWidth, kPanelHeight});
  panel.SetLocalPosition({0, kPanelHeight / 2.0f});
  // The panel's picture catches the pointer, so taps on it never reach the mask.
  panel.AddComponent<engine::Image>("Sprites/ChestPopup/Panel1");

  ui_parts::AddLabel(panel, "Title", "Wooden Chest", {0, 225}, {560, 84}, 56, ui_parts::kGold, true);
  ui_parts::AddPicture(panel, "Icon", "Sprites/Chest/Free0", {-165, 40}, {210, 210});
  ui_parts::AddPicture(panel, "Glow", "Sprites/ChestPopup/Glow", {-165, 40}, {260, 260}).SetEnabled(false);
  const char* rows[][2] = {{"Coins", "Sprites/Coin"}, {"Gems", "Sprites/Gem"}, {"Cards", "Sprites/ChestPopup/Cards"}};
  for (const auto& row : rows) {
    Node& line = panel.AddChild(row[0]);
    line.SetSize({300, 70});
    ui_parts::AddPicture(line, "Icon", row[1], {-115, 0}, {62, 62});
    engine::Text& text = ui_parts::AddPlainLabel(line, "Text", "", {40, 0}, {230, 64}, 40, ui_parts::kCream, true);
    text.SetAlign(engine::HorizontalAlign::Left);
  }
  panel.Find("Cards/Text")->GetComponent<engine::Text>()->SetFontSize(36);

  // Unlock, Parallel, Skip and Open all stand at x -150; ShowButtons keeps at most one of them
  // active. Gem has the right side to itself.
  engine::Button& unlock = IconButton(panel, "Unlock", "Sprites/ChestPopup/Clock", "Unlock", -150, ButtonStyle::Green);
  ui_parts::AddPlainLabel(unlock.GetNode(), "Time", "", {32, -30}, {170, 44}, 32, ui_parts::kCream, true);
  unlock.GetNode().Find("Label")->SetLocalPosition({32, 24});
  unlock.GetNode().Find("Label")->SetSize({170, 56});
  engine::Button& parallel =
      IconButton(panel, "Parallel", "Sprites/ChestPopup/Video", "Unlock", -150, ButtonStyle::Green);
  ui_parts::AddPlainLabel(parallel.GetNode(), "Time", "", {32, -30}, {170, 44}, 32, ui_parts::kCream, true);
  parallel.GetNode().Find("Label")->SetLocalPosition({32, 24});
  parallel.GetNode().Find("Label")->SetSize({170, 56});
  IconButton(panel, "Skip", "Sprites/ChestPopup/Video", "", -150, ButtonStyle::Gold);
  IconButton(panel, "Open", nullptr, "Open", -150, ButtonStyle::Green);
  IconButton(panel, "Gem", "Sprites/Gem", "", 150, ButtonStyle::Gold);
  return anchor.AddComponent<ChestPopup>();
}

// Passing null clears a target that was set earlier; the next Show then falls back to the tile it
// had before.
void ChestPopup::SetTarget(Chest* tile) {
  nextTarget = tile;
  nextTargetLife = tile != nullptr ? tile->GetNode().LifeToken() : std::weak_ptr<void>();
}

void ChestPopup::Awake() {
  panel_ = GetNode().Find("Panel");
  auto on = [this](const char* path, void (ChestPopup::*handler)()) {
    panel_->Find(path)->GetComponent<engine::Button>()->onClick.AddListener([this, handler] {
      app_services::PlayUiClick(0);
      (this->*handler)();
    });
  };
  on("Unlock", &ChestPopup::OnUnlockClick);
  on("Parallel", &ChestPopup::OnParallelClick);
  on("Skip", &ChestPopup::OnSkipClick);
  on("Open", &ChestPopup::OnOpenClick);
  on("Gem", &ChestPopup::OnGemClick);
  EventManager::StartListening("Tiktok", EventCallback<>(this, &ChestPopup::OnTiktok));
  EventManager::StartListening("RewardFinish", EventCallback<>(this, &ChestPopup::OnRewardFinish));
}

// Each callback is built again from the same object and method as in Awake, which is how the
// listener to remove is identified. The two lists must stay in step.
void ChestPopup::OnDestroy() {
  EventManager::StopListening("Tiktok", EventCallback<>(this, &ChestPopup::OnTiktok));
  EventManager::StopListening("RewardFinish", EventCallback<>(this, &ChestPopup::OnRewardFinish));
}

// tile_ is a plain pointer to a node this popup does not own, so read it through here: once the
// tile's node is gone the result is null.
Chest* ChestPopup::Tile() const { return tileLife_.expired() ? nullptr : tile_; }

// Without a new target the last tile is used again if it is still alive. Fill needs chest_ and
// price_, so both are set before it.
void ChestPopup::Show() {
  Chest* target = nextTargetLife.expired() ? nullptr : nextTarget;
  nextTarget = nullptr;
  if (target != nullptr) {
    // A video asked for another chest no longer pays into this popup.
    if (target != Tile()) videoTicket_ = 0;
    tile_ = target;
    tileLife_ = target->GetNode().LifeToken();
  }
  Chest* tile = Tile();
  if (tile == nullptr) {
    // Shown by kind without a tile: the manager has stacked it already, so
    // it closes again at once rather than leave the mask up.
    engine::LogWarning("chest popup: no chest to show");
    Popup::Show();
    Hide();
    return;
  }
  chest_ = tile->Data();
  // The price is read once per show. Fill displays this number and OnGemClick charges it, so the
  // player pays what the button says even if the countdown has moved on.
  price_ = chest_.GemPrice();
  Fill();
  Place();
  Popup::Show();
}

void ChestPopup::Recover() {
  // Back from the gem shortage: the tile stands out again.
  if (Chest* tile = Tile()) tile->Raise();
}

// The chest may have left the row together with its tile, and then there is nothing to lower.
// MaskRefresh is sent after the tile has been lowered.
void ChestPopup::OnPopupHide() {
  Chest* tile = Tile();
  if (tile == nullptr) return;
  tile->Lower();
  tile->FadeTipIn();
  EventManager::TriggerEvent("MaskRefresh");
}

// The placement decides four things together: the anchor's point, its pivot, the panel's sideways
// shift and which numbered panel picture goes with them. Change them as a set.
void ChestPopup::Place() {
  Chest* tile = Tile();
  const popup_placement::Placement at =
      popup_placement::Above(tile->GetNode(), *GetNode().Parent(), kPanelWidth, kGap);
  GetNode().SetLocalPosition(at.anchor);
  GetNode().SetPivot({at.pivotX, 0.0f});
  panel_->SetLocalPosition({at.panelX, kPanelHeight / 2.0f});
  panel_->GetComponent<engine::Image>()->SetPath("Sprites/ChestPopup/Panel" + std::to_string(at.variant));
}

void ChestPopup::Fill() {
  app_services::BindText(*panel_->Find("Title")->GetComponent<engine::Text>(), chest_look::NameKey(chest_.type));
  panel_->Find("Icon")->GetComponent<engine::Image>()->SetPath(chest_look::Picture(chest_.type));
  const chest_look::Contents contents = chest_look::ContentsOf(chest_.type);
  panel_->Find("Coins/Text")->GetComponent<engine::Text>()->SetText(contents.coins);
  Node& gems = *panel_->Find("Gems");
  gems.SetActive(contents.gems != nullptr);
  if (contents.gems != nullptr) gems.Find("Text")->GetComponent<engine::Text>()->SetText(contents.gems);
  // The rows stand evenly in the space right of the chest.
  const float x = 150.0f;
  // With gems the three rows stand at 120, 40 and -40, 80 apart. Without them coins and cards
  // spread to 100 and -10, so no hole is left in the middle.
  panel_->Find("Coins")->SetLocalPosition({x, contents.gems ? 120.0f : 100.0f});
  gems.SetLocalPosition({x, 40});
  panel_->Find("Cards")->SetLocalPosition({x, contents.gems ? -40.0f : -10.0f});
  app_services::BindText(*panel_->Find("Cards/Text")->GetComponent<engine::Text>(), "ChestCard",
                         {std::to_string(contents.cardsLow), std::to_string(contents.cardsHigh)});
  panel_->Find("Gem/Label")->GetComponent<engine::Text>()->SetText(std::to_string(price_));
  const std::string length = Clock(chest_.duration);
  panel_->Find("Unlock/Time")->GetComponent<engine::Text>()->SetText(length);
  panel_->Find("Parallel/Time")->GetComponent<engine::Text>()->SetText(length);
  ShowButtons();
}

// Reads the copy in chest_, so refresh that first. An idle chest offers the plain unlock only
// while no other chest is counting; otherwise it offers the one paid for with a video.
void ChestPopup::ShowButtons() {
  const ChestState state = chest_.State();
  const bool idle = state == ChestState::Idle;
  const bool parallel = idle && AnotherChestCounting(chest_);
  panel_->Find("Unlock")->SetActive(idle && !parallel);
  panel_->Find("Parallel")->SetActive(parallel);
  panel_->Find("Skip")->SetActive(state == ChestState::Open);
  panel_->Find("Open")->SetActive(state == ChestState::Claim);
  if (state == ChestState::Open) {
    engine::Text& label = *panel_->Find("Skip/Label")->GetComponent<engine::Text>();
    // With less than kSkipSeconds left the label promises the opening itself, and OnRewardFinish
    // opens the chest when the skip leaves it in Claim. At exactly kSkipSeconds it still reads as
    // a skip.
    label.SetText(chest_.SecondsLeft() < kSkipSeconds ? app_services::Text("Open Now")
                                                      : app_services::Text("Skip") + " 1.5h");
  }
}

void ChestPopup::OnTiktok() {
  if (!IsOpen()) return;
  Chest* tile = Tile();
  if (tile == nullptr) {
    Hide();  // its chest left the row
    return;
  }
  // The fresh copy lets the buttons follow a countdown that ends while the popup is up: Skip gives
  // way to Open.
  chest_ = tile->Data();
  ShowButtons();
}

void ChestPopup::OnUnlockClick() {
  if (chest_.State() != ChestState::Idle) return;
  ChestManager::Instance().OpenChest(chest_);
  // chest_ is a copy, so it is taken again after the manager's change; otherwise the buttons could
  // be chosen from the old state.
  if (Chest* tile = Tile()) chest_ = tile->Data();
  ShowButtons();
}

// The chest and the purpose are kept beside the ticket because chest_ may belong to another tile
// by the time the video ends. A ticket of 0 means no video is awaited, and OnRewardFinish ignores
// it.
void ChestPopup::OnParallelClick() {
  videoChest_ = chest_;
  videoPurpose_ = RewardType::ChestParallel;
  videoTicket_ = app_services::AskRewardVideo(videoPurpose_);
}

void ChestPopup::OnSkipClick() {
  videoChest_ = chest_;
  videoPurpose_ = RewardType::ChestSkipTime;
  videoTicket_ = app_services::AskRewardVideo(videoPurpose_);
}

void ChestPopup::OnRewardFinish() {
  if (videoTicket_ == 0 || !app_services::IsMyReward(videoPurpose_, videoTicket_)) return;
  // Cleared before the reward is applied, so another RewardFinish cannot apply it twice.
  videoTicket_ = 0;
  Chest* tile = Tile();
  // The chest was opened or is gone meanwhile: the reward has nothing to act on.
  if (tile == nullptr || !(tile->Data() == videoChest_)) return;
  chest_ = tile->Data();
  // The state is checked again because it may have changed during the video: only an idle chest
  // can start and only a counting one can skip. The reward counts even if the popup has been
  // closed; IsOpen below governs only what is shown.
  if (videoPurpose_ == RewardType::ChestParallel) {
    if (chest_.State() != ChestState::Idle) return;
    ChestManager::Instance().OpenChest(chest_);
  } else {
    if (chest_.State() != ChestState::Open) return;
    ChestManager::Instance().Skip(chest_);
  }
  // The tile is looked up again, since the manager's change may have removed it.
  if ((tile = Tile()) != nullptr) chest_ = tile->Data();
  if (chest_.State() == ChestState::Claim && IsOpen()) {
    OnOpenClick();
    return;
  }
  if (IsOpen()) ShowButtons();
}

void ChestPopup::OnOpenClick() {
  if (chest_.State() != ChestState::Claim) return;
  BeginOpening(0);
}

void ChestPopup::OnGemClick() {
  // Having exactly the price is enough: 30 gems pay for a price of 30, while 29 bring up the
  // shortage popup. This popup is not hidden then; its tile is lowered and Recover raises it
  // again.
  if (GameData::Gem() < price_) {
    if (Chest* tile = Tile()) tile->Lower();
    PopupManager::Instance()->Show(PopupType::GemNotEnough);
    return;
  }
  // A ready chest opens for free with its open button.
  if (chest_.State() == ChestState::Claim) return;
  BeginOpening(price_);
}

// Takes the gems to charge, 0 for a ready chest. The chest is copied first, so a change to chest_
// during the call does not reach it.
void ChestPopup::BeginOpening(int gems) {
  const CChest chest = chest_;
  if (!ChestOpening::BeginFromSlot(chest, gems)) {
    // Another opening is unfinished: that one is shown to be finished first.
    engine::LogWarning("chest popup: the chest could not be opened");
    // With no opening under way there is nothing to show and this popup stays up. Otherwise the
    // code goes on and shows the unfinished one in place of this chest.
    if (ChestOpening::Current() == nullptr) return;
  }
  // The tile went with its chest; the popup closes over the opening.
  Hide();
  ChestOpenPopup::ShowOpening();
}
