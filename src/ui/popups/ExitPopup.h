#pragma once
// Leaving the game from the home page (popup kind Exit): quit, or stay.

#include "ui/popup/Popup.h"

namespace engine {
class Node;
}

class ExitPopup : public Popup {
 public:
  static Popup& Build(engine::Node& parent);

  void OnExitClick();
  void OnStayClick();

 protected:
  void Awake() override;
  void Update(float deltaTime) override;

 private:
  const char* shownKey_ = nullptr;
};
