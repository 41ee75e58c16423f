#include "ui/popups/PracticeMode.h"

#include "core/ShareClass.h"
#include "engine/node/Button.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "game/hud/HudText.h"
#include "ui/PracticeScene.h"
#include "ui/popup/UiSound.h"
#include "ui/popups/PopupWidgets.h"
#include "ui/scene/SceneManager.h"

using popup_widgets::ButtonStyle;

Popup& PracticeMode::Build(engine::Node& parent) {
  engine::Node& panel = popup_widgets::AddPanel(parent, "PracticeMode", {820, 820}, hud_text::Localize("Practice"));
  popup_widgets::AddBody(panel, "Hint", hud_text::Localize("Two players, one device"), {0, 210}, {680, 60});
  popup_widgets::AddButton(panel, "Carrom", hud_text::Localize("Carrom"), {0, 80}, {560, 130}, ButtonStyle::Green);
  popup_widgets::AddButton(panel, "Freestyle", hud_text::Localize("Freestyle"), {0, -80}, {560, 130},
                           ButtonStyle::Gold);
  popup_widgets::AddButton(panel, "DiscPool", hud_text::Localize("Disc Pool"), {0, -240}, {560, 130},
                           ButtonStyle::Red);
  return panel.AddComponent<PracticeMode>();
}

void PracticeMode::Awake() {
  engine::Node& node = GetNode();
  node.Find("Carrom")->GetComponent<engine::Button>()->onClick.AddListener([this] { OnCarromClick(); });
  node.Find("Freestyle")->GetComponent<engine::Button>()->onClick.AddListener([this] { OnFreestyleClick(); });
  node.Find("DiscPool")->GetComponent<engine::Button>()->onClick.AddListener([this] { OnDiscPoolClick(); });
}

void PracticeMode::StartPractice(Mode mode) {
  UiSound::Play("click");
  ShareClass::mode = mode;
  ShareClass::sixBall = false;
  SceneManager::LoadScene(PracticeScene::kSceneName);
}
