#pragma once
// One card of a chest's contents, as the opening shows it big and its
// summary shows it small: the quality's frame, the item's picture (the
// legend display for a Legend striker), its name and quality, the coins or
// gems it holds or the cards it adds, the item's level and card progress,
// a striker's three properties, and the lock of an item not owned yet.
// Its faces: the neutral back, the question mark of a hidden card (with a
// watch button) and the info face.
//
// The card's own Unlock and Upgrade buttons act on the player's data:
// Unlock owns the item (no coins), Upgrade raises a striker a level for
// 200 coins (the coin shortage popup when short) and its cards. The price
// and the level are taken in one save (GameData::UpgradeForCoins).
//
// Small cards (scale below kCompactBelow) lay out fewer, larger parts so
// they still read at the summary's size: no property bars and no quality
// line (the frame shows the quality), bigger texts and buttons.

#include <functional>
#include <optional>
#include <vector>

#include "data/ChestReward.h"
#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

class RewardCard : public engine::Behaviour {
 public:
  // Full-size card (the opening's big card) is 520 × 700 layout units;
  // the summary's cards are built at `scale` of that.
  static constexpr float kWidth = 520.0f;
  static constexpr float kHeight = 700.0f;
  static constexpr float kCompactBelow = 0.6f;
  static constexpr int kUpgradePrice = 200;
  static RewardCard& Build(engine::Node& parent, const char* name, float scale);

  // Fills the info face from `reward` and the player's data as it is now
  // (call before handing the reward over so the progress starts from the
  // cards the item had). An item whose cards already reach its next step
  // shows its Unlock or Upgrade button at once.
  void Fill(const ChestReward& reward);
  const ChestReward& Reward() const { return reward_; }

  void ShowBack();
  void ShowQuestion();
  void ShowInfo();
  bool ShowsQuestion() const { return question_; }

  // Counts the item's cards up from `have` by `add` after `delay` seconds
  // (the opening waits 0.3 s) and, once the requirement is reached, offers
  // Unlock (an item not owned) or Upgrade (an owned striker below its top).
  // Coins and gems: nothing.
  void AnimateProgress(int have, int add, float delay);
  // Stops every running animation of the card.
  void StopAnimations();

  // The buttons (also for scripts and tests).
  void OnUnlockClick();
  void OnUpgradeClick();
  // The button on offer: shown and not fading out.
  bool UnlockOffered() const;
  bool UpgradeOffered() const;
  // A striker property bar blinks: 0 force, 1 aim, 2 time; -1 none.
  int BlinkingProperty() const { return blinking_; }

  // The watch button of the question face was pressed.
  std::function<void()> onWatch;
  // The item was unlocked or upgraded from this card.
  std::function<void()> onEquipChanged;

 private:
  struct PropertyRow {
    engine::Node* node = nullptr;
    engine::Image* max = nullptr;
    engine::Image* basic = nullptr;
    engine::Image* value = nullptr;
    engine::Image* next = nullptr;
  };
  // Handles of the parts, kept as Build makes them.
  struct Parts {
    engine::Node* back = nullptr;
    engine::Image* front = nullptr;
    engine::Node* question = nullptr;
    engine::Node* info = nullptr;
    engine::Text* title = nullptr;
    engine::Text* quality = nullptr;
    engine::Node* iconHolder = nullptr;
    engine::Image* icon = nullptr;
    engine::Node* legend = nullptr;  // the legend display, while one is shown
    engine::Node* mask = nullptr;
    engine::Node* lock = nullptr;
    engine::Node* cornerCount = nullptr;
    engine::Text* cornerText = nullptr;
    engine::Text* count = nullptr;
    engine::Text* level = nullptr;
    engine::Text* find = nullptr;
    engine::Node* progress = nullptr;
    engine::Image* progressFill = nullptr;
    engine::Text* progressText = nullptr;
    engine::Node* properties = nullptr;
    PropertyRow rows[3];
    engine::Node* unlock = nullptr;
    engine::Node* upgrade = nullptr;
  };
  void BuildParts(bool compact);

  bool IsItem() const;
  bool IsStriker() const;
  // Shows every part for the item's state now; `offerNow`: the Unlock or
  // Upgrade button when the cards reach the next step.
  void Refresh(bool offerNow);
  void ShowProgressText(int have, int target);
  void SetProgressFill(int have, int target);
  void HideButtons();
  void OfferButton(engine::Node& button, float delay);
  void FadeOutProgress(float delay);
  void StartBlink();
  void StopBlink();
  // Folds the card to its edge, runs `atEdge`, and unfolds it.
  void Flip(std::function<void()> atEdge);
  void Keep(engine::TweenPtr tween);

  ChestReward reward_;
  bool question_ = false;
  bool compact_ = false;
  // From the layout: where the item's picture sits, where that of an item
  // not owned glides to, and whether the property bars and quality line show.
  engine::Vector2 iconPlace_;
  engine::Vector2 iconCentre_;
  bool detailed_ = true;
  bool busy_ = false;  // an unlock or upgrade is animating
  // The card's scale while it is folded for a flip, to unfold it if the
  // flip is stopped half way.
  std::optional<engine::Vector2> foldedFrom_;
  int blinking_ = -1;
  Parts parts_;
  std::vector<engine::TweenPtr> tweens_;
  engine::TweenPtr blink_;
};
