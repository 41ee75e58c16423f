#pragma once
// The gem shortage (popup kind GemNotEnough): a gem payment (a slot, a
// chest opened at once, a store chest) is more than the player's gems. It
// says so and where free gems are found; in the home scene its store
// button leads to the store page ("GemJump"). It takes nothing.

#include "ui/popup/Popup.h"

namespace engine {
class Node;
}

class GemNotEnoughPopup : public Popup {
 public:
  static Popup& Build(engine::Node& parent);
  void Show() override;
  void OnStoreClick();

 protected:
  void Awake() override;
};
