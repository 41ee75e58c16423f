#pragma once
// The tutorial's closing popup (kind GuideOver): the shot is learnt. Its
// "now" button and the back key both close it and go to the home screen
// with Disc Pool and the lowest stake picked for the first real match.

#include "ui/popup/Popup.h"

namespace engine {
class Node;
}

class GuideOverPopup : public Popup {
 public:
  static Popup& Build(engine::Node& parent);

  void OnNowClick();
  void OnESCBtnClick() override { OnNowClick(); }

 protected:
  void Awake() override;
};
