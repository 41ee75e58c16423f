#pragma once
// The practice chooser (popup kind PracticeMode): one button per rule set;
// each starts the practice table with nine pieces a colour.

#include "core/GameTypes.h"
#include "ui/popup/Popup.h"

namespace engine {
class Node;
}

class PracticeMode : public Popup {
 public:
  static Popup& Build(engine::Node& parent);

  void OnDiscPoolClick() { Start(Mode::DiscPool); }
  void OnFreestyleClick() { Start(Mode::Freestyle); }
  void OnCarromClick() { Start(Mode::Carrom); }

 protected:
  void Awake() override;

 private:
  void Start(Mode mode);
};
