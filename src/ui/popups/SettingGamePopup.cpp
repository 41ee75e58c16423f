/*
 * Lays out the pause panel of the table and reacts to its four buttons. Build fixes the node names
 * and starting places, Awake finds the nodes and connects the clicks, and Show adapts the panel
 * each time it opens. The sound state is read from GameData rather than kept here. Leaving and
 * help close this panel first and then ask the popup manager for the next one.
 */
#include "ui/popups/SettingGamePopup.h"

#include "data/GameData.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "game/hud/HudText.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/UiSound.h"
#include "ui/popups/PopupWidgets.h"

using popup_widgets::AddButton;
using popup_widgets::ButtonStyle;

Popup& SettingGamePopup::Build(engine::Node& parent) {
  engine::Node& panel = popup_widgets::AddPanel(parent, "SettingGame", {820, 740}, hud_text::Localize("Settings"));

  engine::Button& sound = AddButton(panel, "Sound", hud_text::Localize("Sound"), {0, 120}, {600, 130}, ButtonStyle::Gold);
  engine::Node& icon = sound.GetNode().AddChild("Icon");
  icon.SetLocalPosition({-220, 4});
  icon.SetSize({84, 84});
  // The icon and its mark take no pointer hits, so a press on them still counts for the button
  // beneath.
  icon.AddComponent<engine::Image>("Sprites/Popup/Speaker").SetRaycastTarget(false);
  engine::Node& off = icon.AddChild("Off");
  off.SetSize({84, 84});
  off.AddComponent<engine::Image>("Sprites/Popup/SoundOff").SetRaycastTarget(false);

  AddButton(panel, "Resume", hud_text::Localize("Resume"), {0, -40}, {600, 130}, ButtonStyle::Green);
  AddButton(panel, "Quit", hud_text::Localize("Quit"), {0, -200}, {600, 130}, ButtonStyle::Red);
  // Shares Quit's place for now; Show hides this button or moves the two apart before the panel is
  // seen.
  AddButton(panel, "Help", hud_text::Localize("Help"), {0, -200}, {600, 130}, ButtonStyle::Gold);
  return panel.AddComponent<SettingGamePopup>();
}

void SettingGamePopup::Awake() {
  engine::Node& node = GetNode();
  soundOff_ = node.Find("Sound/Icon/Off");
  helpButton_ = node.Find("Help");
  node.Find("Sound")->GetComponent<engine::Button>()->onClick.AddListener([this] { OnSoundClick(); });
  node.Find("Resume")->GetComponent<engine::Button>()->onClick.AddListener([this] { OnResumeClick(); });
  node.Find("Quit")->GetComponent<engine::Button>()->onClick.AddListener([this] { OnQuitClick(); });
  helpButton_->GetComponent<engine::Button>()->onClick.AddListener([this] { OnHelpClick(); });
}

// Help is looked for on every opening, so the bottom row is laid out afresh in both cases and
// nothing is left over from the time before.
void SettingGamePopup::Show() {
  ShowSoundState();
  // Without a help popup the button would lead nowhere.
  const bool help = PopupManager::HasTemplate(PopupType::Help);
  helpButton_->SetActive(help);
  // With help, quit and help share the bottom row.
  engine::Node& quit = *GetNode().Find("Quit");
  const engine::Vector2 size = help ? engine::Vector2{290, 130} : engine::Vector2{600, 130};
  for (engine::Node* button : {&quit, helpButton_}) {
    button->SetSize(size);
    // The label keeps a margin inside the button: 290 by 130 leaves it 260 by 114.
    button->Find("Label")->SetSize({size.x - 30.0f, size.y - 16.0f});
  }
  // Two buttons 290 wide, centred at -155 and 155, leave a gap of 20 and reach from -300 to 300,
  // the same width as the single button.
  quit.SetLocalPosition({help ? -155.0f : 0.0f, -200});
  helpButton_->SetLocalPosition({155, -200});
  Popup::Show();
}

// The mark means sound is off, hence the negation.
void SettingGamePopup::ShowSoundState() { soundOff_->SetActive(!GameData::Sound()); }

void SettingGamePopup::OnSoundClick() {
  UiSound::Play("click");
  GameData::SetSound(!GameData::Sound());
  ShowSoundState();
}

void SettingGamePopup::OnQuitClick() {
  UiSound::Play("click");
  Hide();
  // The question opens only after this panel was told to hide; without a manager the panel just
  // closes.
  if (PopupManager* manager = Manager()) manager->Show(PopupType::LeaveConfirm);
}

void SettingGamePopup::OnResumeClick() {
  UiSound::Play("click");
  Hide();
}

void SettingGamePopup::OnHelpClick() {
  UiSound::Play("click");
  Hide();
  if (PopupManager* manager = Manager()) manager->Show(PopupType::Help);
}
