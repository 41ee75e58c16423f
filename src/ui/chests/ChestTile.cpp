/*
 * Shows one chest of the slot row in one of three looks: waiting to be started, counting down, or
 * ready with a pulsing picture. Build creates the parts and Awake finds them by name; Init copies
 * the chest and picks the look from its state. RefreshCountdown then updates the time from that
 * copy and changes to the ready look once the wait is over.
 */
#include "ui/chests/ChestTile.h"

#include "core/Tool.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "ui/chests/ChestLook.h"
#include "ui/common/ScriptExpand.h"
#include "ui/widgets/UiParts.h"

using engine::Node;

namespace {
constexpr const char* kWaitingBackground = "Sprites/ChestSlot/Open";
constexpr const char* kReadyBackground = "Sprites/ChestSlot/Ready";
}  // namespace

Chest& Chest::Build(Node& slot) {
  Node& tile = slot.AddChild("Chest");
  tile.SetSize(slot.Size());
  tile.AddComponent<engine::Image>(kWaitingBackground);
  tile.AddComponent<engine::Button>();
  ui_parts::AddPicture(tile, "Icon", "Sprites/Chest/Free0", {0, 14}, {118, 118});
  engine::Text& time = ui_parts::AddPlainLabel(tile, "Time", "", {0, -58}, {128, 36}, 26, ui_parts::kCream, true);
  time.SetMinFontSize(20);
  // Short labels in a narrow tile: they may shrink well below the body size.
  ui_parts::AddLabel(tile, "Hint", "Start Unlock", {0, -58}, {134, 36}, 26, ui_parts::kCream, true).SetMinFontSize(16);
  // Inside the tile's brass rim (the inner well is 194 of its 240 picture
  // units), over the green band the ready background draws there. "Open",
  // as the chest popup's button says: "Open Now" fits the narrow tile only
  // below the smallest text size.
  ui_parts::AddLabel(tile, "OpenNow", "Open", {0, -54}, {kReadyLabelWidth, 30}, 26, ui_parts::kCream, true)
      .SetMinFontSize(16);
  ui_parts::AddPicture(tile, "Tip", "Sprites/ChestPopup/Tip", {48, 60}, {48, 48});
  // Added last, so the children that Awake looks up are already there.
  return tile.AddComponent<Chest>();
}

void Chest::Awake() {
  Node& tile = GetNode();
  background_ = tile.GetComponent<engine::Image>();
  // These names must match the ones in Build, since the results for the picture and the button are
  // used without a null check.
  icon_ = tile.Find("Icon")->GetComponent<engine::Image>();
  time_ = tile.Find("Time");
  hint_ = tile.Find("Hint");
  openNow_ = tile.Find("OpenNow");
  tip_ = tile.Find("Tip");
  tile.GetComponent<engine::Button>()->onClick.AddListener([this] {
    // Tested at click time, so the handler may be set after Awake or left empty.
    if (onClick) onClick(*this);
  });
}

void Chest::OnDestroy() { StopPulse(); }

void Chest::StopPulse() {
  if (pulse_) pulse_->Kill();
  pulse_.reset();
  // Killing the pulse can leave the picture part way through a swell, so its size is put back.
  icon_->GetNode().SetLocalScale(1.0f);
}

void Chest::Init(const CChest& chest) {
  chest_ = chest;
  // The tile may have shown a ready chest before; without this the new one would keep pulsing.
  StopPulse();
  icon_->SetPath(chest_look::Picture(chest.type));
  const ChestState state = chest.State();
  // Open here means that the wait is running; a chest that is ready to be opened is in the Claim
  // state.
  if (state == ChestState::Open) {
    background_->SetPath(kWaitingBackground);
    time_->SetActive(true);
    time_->GetComponent<engine::Text>()->SetText(Tool::CountDownString(chest.SecondsLeft()));
    hint_->SetActive(false);
    openNow_->SetActive(false);
    tip_->SetActive(false);
    return;
  }
  time_->SetActive(false);
  if (state == ChestState::Claim) {
    ShowReady();
    return;
  }
  background_->SetPath(kWaitingBackground);
  openNow_->SetActive(false);
  hint_->SetActive(true);
  tip_->SetActive(true);
  // FadeTipOut may have left the tip transparent, and activating it alone would not bring it back.
  tip_->SetGroupAlpha(1.0f);
}

void Chest::ShowReady() {
  background_->SetPath(kReadyBackground);
  time_->SetActive(false);
  hint_->SetActive(false);
  tip_->SetActive(false);
  openNow_->SetActive(true);
  // A ready chest beckons: its picture swells and settles, over and over.
  if (!pulse_) {
    // Loops without end, so StopPulse has to end it. The check on pulse_ lets repeated ShowReady
    // calls keep the running pulse instead of stacking another.
    pulse_ = engine::DOScale(icon_->GetNode(), kPulseScale, kPulseTime)
                 ->SetEase(engine::Ease::InOutSine)
                 ->SetLoops(-1, engine::LoopType::Yoyo)
                 ->SetUpdate(true);
  }
}

// Returns true while there is still time to count. False means no further refresh is needed for
// this wait; an idle chest keeps its look.
bool Chest::RefreshCountdown() {
  if (chest_.State() != ChestState::Open) {
    if (chest_.State() == ChestState::Claim) ShowReady();
    return false;
  }
  time_->GetComponent<engine::Text>()->SetText(Tool::CountDownString(chest_.SecondsLeft()));
  return true;
}

void Chest::Raise() { script_expand::Highlight(&GetNode(), kRaisedOrder); }
void Chest::Lower() { script_expand::Recover(&GetNode()); }
// Read from the node's sorting order rather than from a flag kept here.
bool Chest::Raised() const { return GetNode().SortingOrder().has_value(); }

void Chest::FadeTipOut() {
  if (tipFade_) tipFade_->Kill();
  tipFade_ = engine::DOFade(*tip_, 0.0f, kTipFade)->SetUpdate(true);
}

void Chest::FadeTipIn() {
  // Stops a running fade-out first, even when the chest turns out not to be idle and no tip is
  // due.
  if (tipFade_) tipFade_->Kill();
  tipFade_.reset();
  if (chest_.State() != ChestState::Idle) return;
  tip_->SetActive(true);
  tipFade_ = engine::DOFade(*tip_, 1.0f, kTipFade)->SetUpdate(true);
}
