#pragma once
// The gem shortage (popup kind GemNotEnough): a gem payment (a slot, a
// chest opened at once, a store chest) is more than the player's gems. It
// says so and where free gems are found; in the home scene its store
// button leads to the store page ("GemJump"), which repeats the hint as a
// tip, so the button shows its effect on the store page too. It takes nothing.

#include "ui/popup/Popup.h"

namespace engine {
class Node;
}

class GemNotEnoughPopup : public Popup {
 public:
  // The localisation key of where free gems are found.
  static constexpr const char* kFreeGemsHint = "Free gems wait in the store's daily pack and in the free-coin videos.";

  static Popup& Build(engine::Node& parent);
  void Show() override;
  void OnStoreClick();

 protected:
  void Awake() override;
};
