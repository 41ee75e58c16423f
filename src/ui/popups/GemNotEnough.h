#pragma once
// The gem shortage (popup kind GemNotEnough): a gem payment (a slot, a
// chest opened at once) is more than the player's gems. It says so; the
// ways to get gems (the store) come in a later version and are announced
// here. It takes nothing.

#include "ui/popup/Popup.h"

namespace engine {
class Node;
}

class GemNotEnoughPopup : public Popup {
 public:
  static Popup& Build(engine::Node& parent);
  void Show() override;

 protected:
  void Awake() override;
};
