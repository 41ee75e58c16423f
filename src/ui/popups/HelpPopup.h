#pragma once
// How to play (popup kind Help), opened from the table's settings: the goal
// and the main rules of the three rule sets, the current one first.

#include "ui/popup/Popup.h"

namespace engine {
class Node;
}

class HelpPopup : public Popup {
 public:
  static Popup& Build(engine::Node& parent);
  void Show() override;

 protected:
  void Awake() override;
};
