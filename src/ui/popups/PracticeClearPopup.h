#pragma once
// The end of a practice match (popup kind PracticeClear): who won, and the
// way to play again or to leave. Shown 1.5 s after the match is decided.

#include "ui/popup/Popup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class PracticeClearPopup : public Popup {
 public:
  static constexpr float kDelay = 1.5f;
  // The bottom side (player 1) won the last practice match.
  static bool win;

  static Popup& Build(engine::Node& parent);
  // Stores the result and shows the popup after kDelay seconds.
  static void Open(bool bottomWon);

  void OnMenuClick();
  void OnPlayAgainClick();
  void Show() override;

 protected:
  void Awake() override;

 private:
  engine::Text* content_ = nullptr;
};
