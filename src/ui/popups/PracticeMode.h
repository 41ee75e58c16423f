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

  void OnDiscPoolClick() { StartPractice(Mode::DiscPool); }
  void OnFreestyleClick() { StartPractice(Mode::Freestyle); }
  void OnCarromClick() { StartPractice(Mode::Carrom); }

 protected:
  void Awake() override;

 private:
  void StartPractice(Mode mode);
};
