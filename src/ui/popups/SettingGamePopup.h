#pragma once
// The table's settings (popup kind SettingGame): sound on or off, resume,
// and quit (through the leave confirmation). Opened by the table's settings
// button and by the back key at the table. Its help button appears once a
// help popup exists.

#include "ui/popup/Popup.h"

namespace engine {
class Node;
}

class SettingGamePopup : public Popup {
 public:
  static Popup& Build(engine::Node& parent);

  void OnSoundClick();
  void OnQuitClick();
  void OnResumeClick();
  void OnHelpClick();
  void Show() override;

 protected:
  void Awake() override;

 private:
  void ShowSoundState();

  engine::Node* soundOff_ = nullptr;
  engine::Node* helpButton_ = nullptr;
};
