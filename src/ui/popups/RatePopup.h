#pragma once
// The rating prompt (popup kind Rate): five stars and a rate button. It is
// offered when the home scene is entered, once in the player's life, after
// more than two matches (or two with a win). Rating without a chosen star
// wobbles the stars; a choice closes it, five stars open the store page,
// and the choice is reported.

#include <array>

#include "ui/popup/Popup.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

class RatePopup : public Popup {
 public:
  static constexpr float kWobbleTime = 0.5f;

  static Popup& Build(engine::Node& parent);
  // Shows the prompt if it is due (and marks it as offered); true if shown.
  static bool Open();

  std::array<engine::Image*, 5> stars{};
  int rateIndex = -1;

  void OnStarBtnClick(int index);
  void OnRateBtnClick();
  void OnLaterClick();
  bool Wobbling() const { return wobbling_; }
  void Show() override;

 protected:
  void Awake() override;

 private:
  void ShowStars();
  bool wobbling_ = false;
};
