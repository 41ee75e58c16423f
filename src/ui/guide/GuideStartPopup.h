#pragma once
// The tutorial's opening popup (kind GuideStart): what the player is about
// to learn, and a button to begin. The button and the back key both close
// it and trigger "GuideStart", which starts the placement step.

#include "ui/popup/Popup.h"

namespace engine {
class Node;
}

class GuideStartPopup : public Popup {
 public:
  static Popup& Build(engine::Node& parent);

  void OnContinueClick();
  void OnESCBtnClick() override { OnContinueClick(); }

 protected:
  void Awake() override;
};
