#pragma once
// The stake list: twelve stake cards in a snapping carousel over the home
// scene, opened by a rule-set button (or at once when the player comes back
// from a match). It slides in, names the rule set, fills every card
// (players online now, prize, entry fee, pieces), centres the tier the
// player's coins recommend and marks it; a card whose entry fee the coins do
// not reach shows it (a grey Play, the fee in red). Choosing a card fixes the stake;
// without the coins for its entry fee the coin shortage popup opens and
// nothing is taken, otherwise the matching scene loads. While every open
// chest slot is taken, a notice under the cards says a win brings no chest.

#include <array>
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class DampScroll;
class MatchItem;

class PledgePanel : public engine::Behaviour {
 public:
  static constexpr float kSlideTime = 0.5f;
  static constexpr float kViewY = 50.0f;
  static constexpr float kHeaderY = 235.0f;
  // The header row hangs from an anchor this far above the centre.
  static constexpr float kHeaderAnchorY = 400.0f;
  static constexpr float kItemSpacing = 760.0f;

  static PledgePanel& Build(engine::Node& parent);

  engine::Node* viewRt = nullptr;
  engine::Node* typeRt = nullptr;
  engine::Node* backRt = nullptr;
  engine::Text* typeText = nullptr;
  DampScroll* dampScroll = nullptr;
  std::array<MatchItem*, 12> matchItems{};
  // The notice that the chest slots are full, shown while they are.
  engine::Node* slotsFull = nullptr;

  // The back button; the home scene decides what leaving the list means.
  std::function<void()> onBack;

  void Show();
  void Hide();
  bool IsShown() const { return shown_; }
  void OnMatchClick(int tier);
  void OnSettingBtnClick();
  // The tier marked as recommended when the list was last shown.
  int RecommendedTier() const { return recommended_; }

  // Turns every card showing its rules back to its front, as a tap beside
  // it does; false when every card already shows its front.
  bool TurnCardsBack();

  void OnScreenClick(bool shown);
  // The gem shortcut leads to the store page; the coin shortcut's ladder
  // opens over the list, which stays.
  void OnJump();
  void OnLanguageChange();
  void OnCoinChange(int coins);

 protected:
  void OnDestroy() override;

 private:
  // Wires the buttons and events once Build has set the fields.
  void Connect();
  void FillCards();
  void KillSlides();

  bool shown_ = false;
  int recommended_ = 0;
  engine::TweenPtr slides_[3];
};
