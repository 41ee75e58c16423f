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
// 200 coins (the coin shortage popup when short) and its cards.

#include <functional>

#include "data/ChestReward.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
}

class RewardCard : public engine::Behaviour {
 public:
  // Full-size card (the opening's big card) is 520 × 700 layout units;
  // the summary's cards are built at `scale` of that.
  static constexpr float kWidth = 520.0f;
  static constexpr float kHeight = 700.0f;
  static RewardCard& Build(engine::Node& parent, const char* name, float scale);

  // Fills the info face from `reward` and the player's data as it is now
  // (call before handing the reward over so the progress starts from the
  // cards the item had).
  void Fill(const ChestReward& reward);
  const ChestReward& Reward() const { return reward_; }

  void ShowBack();
  void ShowQuestion();
  void ShowInfo();
  bool ShowsQuestion() const { return question_; }

  // Counts the item's cards up from `have` by `add` after `delay` seconds
  // and, once the requirement is reached, offers Unlock (an item not owned)
  // or Upgrade (an owned striker below its top). Coins and gems: nothing.
  void AnimateProgress(int have, int add, float delay);
  // Stops every running animation of the card.
  void StopAnimations();

  // The watch button of the question face was pressed.
  std::function<void()> onWatch;

 private:
  ChestReward reward_;
  bool question_ = false;
};
