#pragma once
// "Leave the table?" (popup kind LeaveConfirm), from the table's settings:
// leaving goes home (or ends the game while there is no home screen),
// resuming closes it. With a stake in play it says that the entry fee
// stays with the table.

#include "ui/popup/Popup.h"

namespace engine {
class Node;
}

class LeaveConfirmPopup : public Popup {
 public:
  static Popup& Build(engine::Node& parent);

  void Show() override;

  void OnLeaveClick();
  void OnResumeClick();

 protected:
  void Awake() override;
};
