/*
 * Builds the popup's node tree and runs one free pack from roll to collection. Show rolls the
 * pack, picks the coin or gem pieces and starts a fade, with Unfold's band animation running
 * alongside it. OnConfirmClick later hands over that same roll through gemORcoin and rewrad, then
 * calls Hide. Show, Unfold and Hide put their tweens in motions_, which Show and Hide clear before
 * starting new ones.
 */
#include "ui/rewards/DailyFreePackPopup.h"

#include <string>

#include "core/EventArgs.h"
#include "core/EventManager.h"
#include "engine/base/Random.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "ui/AppServices.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/UiParts.h"

using engine::Node;
using popup_widgets::ButtonStyle;

namespace {

// Puts a node's world position on the z = 0 plane, the form the fly events take as "start".
engine::Vector3 WorldPoint(const Node& node) {
  const engine::Vector2 at = node.WorldPosition();
  return {at.x, at.y, 0.0f};
}

}  // namespace

// Awake finds the children by the names given here, and the component is added last so that they
// all exist by then. A renamed child must be renamed in both places.
Popup& DailyFreePackPopup::Build(Node& parent) {
  Node& root = parent.AddChild("DailyFreePack");
  root.SetSize({1080, 1920});
  // Clear, but it takes the taps beside the pack so they never reach the mask.
  root.AddComponent<engine::Image>("Sprites/DailyPack/Band").SetColor(engine::Color{1, 1, 1, 0});
  ui_parts::AddLabel(root, "Title", "Daily Free Pack", {0, 470}, {900, 100}, 68, ui_parts::kGold, true);
  Node& band = root.AddChild("Mid");
  band.SetLocalPosition({0, kBandY});
  band.SetSize({kBandWidth, kBandThin});
  band.AddComponent<engine::Image>("Sprites/DailyPack/Band").SetRaycastTarget(false);
  ui_parts::AddPicture(root, "Light", "Sprites/DailyPack/Light", {0, kBandY + 50}, {560, 560});
  // Coins and gems share one spot, as do their two labels below. Show activates one picture and
  // its label and leaves the other pair off.
  ui_parts::AddPicture(root, "Coin", "Sprites/DailyPack/Coins", {0, kBandY + 50}, {230, 230});
  ui_parts::AddPicture(root, "Gem", "Sprites/DailyPack/Gems", {0, kBandY + 50}, {230, 230});
  ui_parts::AddPlainLabel(root, "CoinText", "", {0, kBandY - 120}, {600, 100}, 80, ui_parts::kGold, true);
  ui_parts::AddPlainLabel(root, "GemText", "", {0, kBandY - 120}, {600, 100}, 80, ui_parts::kGold, true);
  ui_parts::AddTextButton(root, "Confirm", "Collect", {0, -230}, {420, 140}, ButtonStyle::Green);
  return root.AddComponent<DailyFreePackPopup>();
}

void DailyFreePackPopup::Awake() {
  Node& root = GetNode();
  midRt = root.Find("Mid");
  lightRt = root.Find("Light");
  coinRt = root.Find("Coin");
  gemRt = root.Find("Gem");
  coinText = root.Find("CoinText")->GetComponent<engine::Text>();
  gemText = root.Find("GemText")->GetComponent<engine::Text>();
  root.Find("Confirm")->GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(1);
    OnConfirmClick();
  });
}

// Ends the tweens of the current run. The list also holds tweens that later stages of Unfold
// added, so a half-finished unfolding is stopped wherever it stands.
void DailyFreePackPopup::KillMotions() {
  for (const engine::TweenPtr& motion : motions_)
    if (motion) motion->Kill();
  motions_.clear();
}

void DailyFreePackPopup::Show() {
  // Rolled anew on each Show and only displayed for now. Nothing is granted until OnConfirmClick
  // passes these two values to Take.
  const daily_free_pack::Pack pack = daily_free_pack::Roll(engine::GameRandom());
  gemORcoin = pack.gems;
  rewrad = pack.amount;
  // The popup can be shown again after a confirm, so the guard has to be opened for the new pack.
  confirmed_ = false;
  const std::string text = "+" + std::to_string(rewrad);
  coinText->SetText(text);
  gemText->SetText(text);
  coinRt->SetActive(!gemORcoin);
  coinText->GetNode().SetActive(!gemORcoin);
  gemRt->SetActive(gemORcoin);
  gemText->GetNode().SetActive(gemORcoin);

  Popup::Show();
  // A fade instead of the common pop-in.
  StopMotions();
  // A fade-out from an earlier Hide may still be running, and its completion would deactivate the
  // popup that is being shown now.
  KillMotions();
  Node& root = GetNode();
  // The scale is set outright because this popup moves only its opacity, and a stopped pop-in or
  // shrink could leave the root at another size.
  root.SetLocalScale(1.0f);
  root.SetGroupAlpha(0.0f);
  motions_.push_back(engine::DOFade(root, 1.0f, kMotionTime)
                         ->SetUpdate(true)
                         ->SetEase(engine::Ease::OutBack)
                         ->OnStart([this] { OnPopupShow(); })
                         ->OnComplete([this] { AfterPopupShow(); }));
  Unfold();
}

// Sets the starting pose, then chains the stages through completion callbacks. The band slides in
// from 0 to 0.5 s and opens from 0.5 to 1.0 s. The labels grow from 0.5 to 0.7 s, and the picture
// and light start at 1.0 s.
void DailyFreePackPopup::Unfold() {
  // One full band width to the right, x = 1080, puts the band outside the 1080-wide root before it
  // slides to x = 0.
  midRt->SetLocalPosition({kBandWidth, kBandY});
  midRt->SetSize({kBandWidth, kBandThin});
  // Only the height starts at zero, so the amount unfolds vertically at its full width.
  for (engine::Text* text : {coinText, gemText}) text->GetNode().SetLocalScale({1.0f, 0.0f});
  lightRt->SetLocalScale(0.0f);
  // The pack's picture waits for the band it lies on.
  for (Node* picture : {coinRt, gemRt}) picture->SetLocalScale(0.0f);
  motions_.push_back(engine::DOLocalMoveX(*midRt, 0.0f, 0.5f)->SetUpdate(true)->OnComplete([this] {
    app_services::PlaySound("dailyFreePack");
    Node* band = midRt;
    // Only the height is animated, from 18 to 396. The new tween joins motions_ so that
    // KillMotions can reach it too.
    motions_.push_back(engine::DOValue(*band, kBandThin, kBandOpen, 0.5f,
                                       [band](float height) { band->SetSize({kBandWidth, height}); })
                           ->SetUpdate(true)
                           ->OnComplete([this] {
                             // Only the active picture is scaled up; the other stays at zero until
                             // a later Show chooses again.
                             Node& picture = gemORcoin ? *gemRt : *coinRt;
                             motions_.push_back(
                                 engine::DOScale(picture, 1.0f, 0.2f)->SetUpdate(true)->SetEase(engine::Ease::OutBack));
                             motions_.push_back(engine::DOScale(*lightRt, 1.0f, 0.15f)->SetUpdate(true));
                           }));
    for (engine::Text* text : {coinText, gemText})
      motions_.push_back(engine::DOScale(text->GetNode(), 1.0f, 0.2f)->SetUpdate(true));
  }));
}

void DailyFreePackPopup::OnConfirmClick() {
  // The button and the back key both end here, so a second press during the fade-out, or one on a
  // closed popup, must not take the pack again.
  if (confirmed_ || !IsOpen()) return;
  confirmed_ = true;
  // When Take refuses, nothing flies, but the update event and the closing below still follow.
  if (daily_free_pack::Take({gemORcoin, rewrad})) {
    if (gemORcoin) {
      // Gems send one flying piece per gem, so 3 gems give a count of 3. Coins send kFlyCoins
      // pieces whatever the amount, so 120 coins still give a count of 10.
      EventManager::TriggerEvent("FlyGemAnim",
                                 EventArgs().Set("gem", rewrad).Set("count", rewrad).Set("start", WorldPoint(*gemRt)));
    } else {
      EventManager::TriggerEvent(
          "FlyCoinAnim", EventArgs().Set("coin", rewrad).Set("count", kFlyCoins).Set("start", WorldPoint(*coinRt)));
    }
  }
  EventManager::TriggerEvent("FreePackUpdate");
  Hide();
}

void DailyFreePackPopup::Hide() {
  Popup::Hide();
  // A fade instead of the common shrink; the hooks keep their order.
  StopMotions();
  // Confirming early can interrupt Unfold, whose remaining stages would otherwise play on during
  // the fade-out.
  KillMotions();
  Node& root = GetNode();
  root.SetLocalScale(1.0f);
  motions_.push_back(engine::DOFade(root, 0.0f, kMotionTime)
                         ->SetUpdate(true)
                         ->OnStart([this] { OnPopupHide(); })
                         ->OnComplete([this] {
                           // The node is switched off before the closing hook runs, so
                           // AfterPopupHide finds the popup already inactive.
                           GetNode().SetActive(false);
                           AfterPopupHide();
                         }));
}
