#pragma once
// The home settings (popup kind SettingHome), from the top bar or the stake
// list: sound and reminders on or off, the language chooser, support mail,
// the privacy page, the tutorial, practice on one device, and the test-mode
// switch. Support and Privacy hand an address to the system, whose program
// opens outside the game, so a line under the switches says what opened,
// or, when nothing could, the address to use by hand.

#include "ui/popup/Popup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class LanguagePanel;

class SettingHomePopup : public Popup {
 public:
  static Popup& Build(engine::Node& parent);

  // Pictures marking 0 sound off, 1 notifications off.
  engine::Node* btnsIcon[2] = {};
  LanguagePanel* languagePanel = nullptr;

  void OnSoundClick();
  void OnNotificationClick();
  void OnLanguageClick();
  void OnSupportClick();
  void OnPrivacyPolicyClick();
  void OnTutorialClick();
  void OnPracticeClick();
  void OnTestModeChange(bool on);
  void Show() override;

 protected:
  void Awake() override;

 private:
  void ShowStates();
  engine::Image* testToggle_ = nullptr;
  engine::Text* status_ = nullptr;
};
