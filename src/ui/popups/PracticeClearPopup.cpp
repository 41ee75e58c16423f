/*
 * Announces the winner of a practice match and offers a new match or the way home. Open stores the
 * result in the static win and asks PopupManager for a delayed showing; Show later turns win into
 * the sentence on the panel. The result travels through the static because Open has no popup
 * instance to hand it to.
 */
#include "ui/popups/PracticeClearPopup.h"

#include "engine/node/Button.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Text.h"
#include "game/hud/HudText.h"
#include "ui/PracticeScene.h"
#include "ui/QuitRequest.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/UiSound.h"
#include "ui/popups/PopupWidgets.h"
#include "ui/scene/SceneManager.h"

using popup_widgets::ButtonStyle;

bool PracticeClearPopup::win = true;

Popup& PracticeClearPopup::Build(engine::Node& parent) {
  engine::Node& panel = popup_widgets::AddPanel(parent, "PracticeClear", {860, 680}, hud_text::Localize("Game Over"));
  // Left empty because the winner is not known yet when the panel is built; Show fills it in.
  engine::Text& content = popup_widgets::AddBody(panel, "Content", "", {0, 90}, {720, 160}, 48);
  content.SetFont("Bold");
  content.SetColor(engine::Color::FromHex(0xFFF1CF));
  popup_widgets::AddButton(panel, "Menu", hud_text::Localize("Quit"), {-190, -180}, {320, 130}, ButtonStyle::Red);
  popup_widgets::AddButton(panel, "PlayAgain", hud_text::Localize("Play Again"), {190, -180}, {320, 130},
                           ButtonStyle::Green);
  return panel.AddComponent<PracticeClearPopup>();
}

void PracticeClearPopup::Open(bool bottomWon) {
  // Stored before the manager is asked, since Show reads it when the popup opens. Without a
  // manager the result is still kept but no popup appears.
  win = bottomWon;
  if (PopupManager* manager = PopupManager::Instance()) manager->Show(PopupType::PracticeClear, kDelay);
}

void PracticeClearPopup::Awake() {
  engine::Node& node = GetNode();
  content_ = node.Find("Content")->GetComponent<engine::Text>();
  node.Find("Menu")->GetComponent<engine::Button>()->onClick.AddListener([this] { OnMenuClick(); });
  node.Find("PlayAgain")->GetComponent<engine::Button>()->onClick.AddListener([this] { OnPlayAgainClick(); });
}

void PracticeClearPopup::Show() {
  // Written on every showing, so a popup used again names the latest winner. When win is true, {0}
  // becomes "1" and the text reads "Player 1 wins this game!" in English.
  content_->SetText(hud_text::Localize("Player {0} wins this game!", {win ? "1" : "2"}));
  Popup::Show();
}

void PracticeClearPopup::OnMenuClick() {
  UiSound::Play("click");
  Hide();
  SceneFlow::GoHome();
}

void PracticeClearPopup::OnPlayAgainClick() {
  UiSound::Play("click");
  Hide();
  // The same rule set again: the mode is still the one just played.
  SceneManager::LoadScene(PracticeScene::kSceneName);
}
