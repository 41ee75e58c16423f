/*
 * Asks before a match is left and, when a stake is in play, names the fee that will be lost. Show
 * picks the wording at each opening, replacing the plain question set by Build. Leaving closes the
 * dialog, forfeits the stake and then goes home; resuming just closes it.
 */
#include "ui/popups/LeaveConfirmPopup.h"

#include "data/GameData.h"
#include "engine/node/Button.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "game/hud/HudText.h"
#include "ui/QuitRequest.h"
#include "ui/popup/UiSound.h"
#include "ui/popups/PopupWidgets.h"

using popup_widgets::ButtonStyle;

Popup& LeaveConfirmPopup::Build(engine::Node& parent) {
  engine::Node& panel = popup_widgets::AddPanel(parent, "LeaveConfirm", {820, 640}, hud_text::Localize("Leave"));
  popup_widgets::AddBody(panel, "Content", hud_text::Localize("Do you want to leave this game?"), {0, 50},
                         {700, 250}, 40);
  popup_widgets::AddButton(panel, "LeaveButton", hud_text::Localize("Leave"), {-170, -170}, {300, 130},
                           ButtonStyle::Red);
  popup_widgets::AddButton(panel, "Resume", hud_text::Localize("Resume"), {170, -170}, {300, 130},
                           ButtonStyle::Green);
  return panel.AddComponent<LeaveConfirmPopup>();
}

void LeaveConfirmPopup::Awake() {
  engine::Node& node = GetNode();
  node.Find("LeaveButton")->GetComponent<engine::Button>()->onClick.AddListener([this] { OnLeaveClick(); });
  node.Find("Resume")->GetComponent<engine::Button>()->onClick.AddListener([this] { OnResumeClick(); });
}

void LeaveConfirmPopup::Show() {
  // The fee was paid when the opponent was found and is not given back:
  // the player is told before leaving, not after.
  const int stake = GameData::StakeInPlay();
  // A stake of 1000 names a fee of 500, half of it; a stake of 0 brings back the plain question,
  // clearing any fee text from an earlier opening.
  GetNode().Find("Content")->GetComponent<engine::Text>()->SetText(
      stake > 0 ? hud_text::Localize("LeaveStakedMatch", {GameData::GetPledgeStr(static_cast<float>(stake / 2))})
                : hud_text::Localize("Do you want to leave this game?"));
  Popup::Show();
}

void LeaveConfirmPopup::OnLeaveClick() {
  UiSound::Play("click");
  // Hiding only starts the closing motion, so this handler can go on to settle the stake before
  // the scene changes.
  Hide();
  // The fee paid for this match stays with the table.
  GameData::ForfeitStakedMatch();
  SceneFlow::GoHome();
}

void LeaveConfirmPopup::OnResumeClick() {
  UiSound::Play("click");
  Hide();
}
