/*
 * Lays out the home settings and carries out what their buttons ask for. Build makes the nodes
 * first, adds the component and then hands it pointers to the parts that change; Awake finds the
 * buttons by node name and connects them. The switches keep no state of their own: a click changes
 * the value in GameData or the test mode, and ShowStates then redraws the marks from what is
 * stored. Show does the same redraw before the popup appears, so changes made elsewhere are picked
 * up.
 */
#include "ui/popups/SettingHomePopup.h"

#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/platform/Notifications.h"
#include "services/AppSettings.h"
#include "ui/AppServices.h"
#include "ui/popup/PopupManager.h"
#include "ui/popups/LanguagePanel.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/UiParts.h"

using engine::Node;
using popup_widgets::ButtonStyle;

namespace {

// Puts an icon with an "Off" mark on top of it on a text button, and returns the mark. The button
// must already have a "Label" child, as the result of Find is used unchecked. The numbers suit a
// button 390 wide: the icon covers x -170 to -90 and the moved label -80 to 170, leaving 10 units
// between them.
Node& AddIcon(engine::Button& button, const char* picture) {
  Node& icon = button.GetNode().AddChild("Icon");
  icon.SetLocalPosition({-130, 4});
  icon.SetSize({80, 80});
  icon.AddComponent<engine::Image>(picture).SetRaycastTarget(false);
  Node& off = icon.AddChild("Off");
  off.SetSize({80, 80});
  off.AddComponent<engine::Image>("Sprites/Popup/SoundOff").SetRaycastTarget(false);
  // The label makes room for the icon.
  Node& label = *button.GetNode().Find("Label");
  label.SetLocalPosition({45, 4});
  label.SetSize({250, 100});
  return off;
}

}  // namespace

Popup& SettingHomePopup::Build(Node& parent) {
  Node& panel = popup_widgets::AddPanel(parent, "SettingHome", {900, 1400}, "");
  // Bound to a text key, unlike a title passed to AddPanel, which is set as plain text.
  app_services::BindText(*panel.Find("Title")->GetComponent<engine::Text>(), "Settings");

  engine::Button& sound = ui_parts::AddTextButton(panel, "Sound", "Sound", {-205, 380}, {390, 130}, ButtonStyle::Gold);
  AddIcon(sound, "Sprites/Popup/Speaker");
  engine::Button& notification =
      ui_parts::AddTextButton(panel, "Notification", "Reminders", {205, 380}, {390, 130}, ButtonStyle::Gold);
  AddIcon(notification, "Sprites/Home/Bell");

  ui_parts::AddLabel(panel, "LanguageTitle", "Language", {0, 280}, {700, 56}, 36, ui_parts::kGold, true);

  ui_parts::AddTextButton(panel, "Support", "Support", {-205, 20}, {390, 130}, ButtonStyle::Green);
  ui_parts::AddTextButton(panel, "Privacy", "Privacy", {205, 20}, {390, 130}, ButtonStyle::Green);
  ui_parts::AddTextButton(panel, "Tutorial", "Tutorial", {-205, -140}, {390, 130}, ButtonStyle::Gold);
  ui_parts::AddTextButton(panel, "Practice", "Practice", {205, -140}, {390, 130}, ButtonStyle::Gold);

  Node& test = panel.AddChild("TestMode");
  test.SetLocalPosition({0, -310});
  test.SetSize({700, 120});
  ui_parts::AddLabel(test, "Label", "Test mode", {-110, 0}, {440, 70}, 40, ui_parts::kCream, true);
  ui_parts::AddPictureButton(test, "Toggle", "Sprites/Home/ToggleOff", {250, 0}, {180, 96});

  // What Support or Privacy opened, or where to go instead.
  engine::Text& status = ui_parts::AddPlainLabel(panel, "Status", "", {0, -422}, {780, 100}, 30, ui_parts::kCream);
  status.SetWrap(true);
  ui_parts::AddTextButton(panel, "Close", "Close", {0, -540}, {420, 130}, ButtonStyle::Red);
  // Last, so its drop-down lies over the rows below it.
  LanguagePanel& language = LanguagePanel::Build(panel, {0, 200});

  // Added once the buttons exist, because Awake looks them up. The pointers below are filled in
  // afterwards, so Awake itself must not use them; its handlers read them only when clicked.
  SettingHomePopup& popup = panel.AddComponent<SettingHomePopup>();
  popup.btnsIcon[0] = sound.GetNode().Find("Icon/Off");
  popup.btnsIcon[1] = notification.GetNode().Find("Icon/Off");
  popup.languagePanel = &language;
  popup.testToggle_ = test.Find("Toggle")->GetComponent<engine::Image>();
  popup.status_ = &status;
  return popup;
}

void SettingHomePopup::Awake() {
  Node& node = GetNode();
  // The paths must match the names given in Build: a missing node or Button is not checked for and
  // would be a null dereference.
  auto on = [&node](const char* path, auto handler) {
    node.Find(path)->GetComponent<engine::Button>()->onClick.AddListener(handler);
  };
  on("Sound", [this] { OnSoundClick(); });
  on("Notification", [this] { OnNotificationClick(); });
  on("Support", [this] { OnSupportClick(); });
  on("Privacy", [this] { OnPrivacyPolicyClick(); });
  on("Tutorial", [this] { OnTutorialClick(); });
  on("Practice", [this] { OnPracticeClick(); });
  // The current value is read at the moment of the click, not when the listener is added, so each
  // click asks for the opposite state.
  on("TestMode/Toggle", [this] { OnTestModeChange(!ShareClass::isTest); });
  on("Close", [this] {
    app_services::PlayUiClick(2);
    Hide();
  });
}

void SettingHomePopup::Show() {
  // A message left from an earlier Support or Privacy click would otherwise greet the player on
  // reopening.
  status_->GetNode().SetActive(false);
  ShowStates();
  languagePanel->Close();
  languagePanel->Refresh();
  Popup::Show();
}

void SettingHomePopup::ShowStates() {
  // The marks mean "off", hence the negation: with sound on, the mark over the speaker is hidden.
  btnsIcon[0]->SetActive(!GameData::Sound());
  btnsIcon[1]->SetActive(!GameData::Notification());
  testToggle_->SetPath(ShareClass::isTest ? "Sprites/Home/ToggleOn" : "Sprites/Home/ToggleOff");
}

void SettingHomePopup::OnSoundClick() {
  GameData::SetSound(!GameData::Sound());
  // After the change, so switching sound on is heard.
  app_services::PlayUiClick(0);
  ShowStates();
}

void SettingHomePopup::OnNotificationClick() {
  app_services::PlayUiClick(0);
  GameData::SetNotification(!GameData::Notification());
  // Asked for only when reminders are switched on. The answer is not used here, so the mark shows
  // the player's setting and not what the system allows.
  if (GameData::Notification()) engine::RequestNotificationPermission();
  ShowStates();
}

void SettingHomePopup::OnLanguageClick() { languagePanel->OnFieldClick(); }

// The mail program and the browser open outside the game, often behind
// it or not at all, so the screen says which happened; a failure names
// the address, so the player can still reach it by hand.
void SettingHomePopup::OnSupportClick() {
  app_services::PlayUiClick(0);
  status_->GetNode().SetActive(true);
  if (app_services::SendSupportMail())
    app_services::BindText(*status_, "SupportOpened");
  else
    app_services::BindText(*status_, "SupportFailed", {AppSettings::Current().supportMail});
}

void SettingHomePopup::OnPrivacyPolicyClick() {
  app_services::PlayUiClick(0);
  status_->GetNode().SetActive(true);
  if (app_services::OpenPrivacyPage())
    app_services::BindText(*status_, "PrivacyOpened");
  else
    app_services::BindText(*status_, "PrivacyFailed", {AppSettings::Current().privacyPage});
}

void SettingHomePopup::OnTutorialClick() {
  app_services::PlayUiClick(0);
  SceneManager::LoadScene("Guide");
}

void SettingHomePopup::OnPracticeClick() {
  app_services::PlayUiClick(0);
  // Without a manager the click makes its sound and nothing else happens.
  if (PopupManager* popups = Manager()) popups->Show(PopupType::PracticeMode);
}

void SettingHomePopup::OnTestModeChange(bool on) {
  app_services::PlayUiClick(0);
  app_services::SetTestMode(on);
  // Redrawn from ShareClass::isTest rather than from `on`, so the toggle shows the state actually
  // in force.
  ShowStates();
}
