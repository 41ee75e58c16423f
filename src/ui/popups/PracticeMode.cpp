/*
 * Lets two players on one device pick a rule set and starts the practice scene with it. Build
 * makes one button per table entry and binds its label, and Awake connects each button to its own
 * handler. StartPractice puts the choice into ShareClass, whose static fields carry it across the
 * scene change.
 */
#include "ui/popups/PracticeMode.h"

#include "core/ShareClass.h"
#include "engine/node/Button.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Text.h"
#include "ui/AppServices.h"
#include "ui/PracticeScene.h"
#include "ui/popup/UiSound.h"
#include "ui/popups/PopupWidgets.h"
#include "ui/scene/SceneManager.h"

using popup_widgets::ButtonStyle;

Popup& PracticeMode::Build(engine::Node& parent) {
  engine::Node& panel = popup_widgets::AddPanel(parent, "PracticeMode", {820, 820}, "");
  app_services::BindText(*panel.Find("Title")->GetComponent<engine::Text>(), "Practice");
  app_services::BindText(popup_widgets::AddBody(panel, "Hint", "", {0, 210}, {680, 60}), "Two players, one device");
  // The chooser is kept for the whole home scene: its labels follow a
  // language chosen meanwhile.
  const struct {
    const char* name;
    // The text to translate, kept apart from the node name: the third button is found as
    // "DiscPool" but reads "Disc Pool".
    const char* key;
    // Steps of 160 with buttons 130 high leave a gap of 30 between them.
    float y;
    ButtonStyle style;
  } buttons[] = {{"Carrom", "Carrom", 80, ButtonStyle::Green},
                 {"Freestyle", "Freestyle", -80, ButtonStyle::Gold},
                 {"DiscPool", "Disc Pool", -240, ButtonStyle::Red}};
  for (const auto& b : buttons) {
    // The label starts empty and gets its text from BindText on the next line.
    engine::Button& button = popup_widgets::AddButton(panel, b.name, "", {0, b.y}, {560, 130}, b.style);
    app_services::BindText(*button.GetNode().Find("Label")->GetComponent<engine::Text>(), b.key);
  }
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
  // Set before the scene is loaded, so the new scene finds the choice. It stays set afterwards,
  // which lets the practice result popup load the same scene again without choosing a mode.
  ShareClass::mode = mode;
  // The flag is static too, so a value left by an earlier match would otherwise carry over into
  // practice.
  ShareClass::sixBall = false;
  SceneManager::LoadScene(PracticeScene::kSceneName);
}
