#pragma once
// The summary of an opened chest: every card it held, in the order they
// were revealed, in up to two rows of three on a panel, with the back
// button and, for chests sold in the store, a button to open one more of
// the same kind at its gem price. A card still hidden behind its question
// mark keeps its watch button here.
//
// Owned by the ChestOpenPopup, which decides when it shows and what it holds.

#include <array>
#include <vector>

#include "data/ChestReward.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

class RewardCard;

class ChestOpenInventory : public engine::Behaviour {
 public:
  static constexpr int kCards = 6;
  static constexpr float kCardScale = 0.5f;
  // The summary cards start rising this long after the summary shows.
  static constexpr float kFillDelay = 1.0f;

  static ChestOpenInventory& Build(engine::Node& parent);

  // --- parts
  std::array<RewardCard*, kCards> cards{};
  engine::Button* backBtn = nullptr;
  engine::Button* oneMoreBtn = nullptr;
  engine::Button* nextBtn = nullptr;
  engine::Text* priceText = nullptr;
  engine::Text* tip = nullptr;
  // The card still hidden behind its question mark, or nullptr.
  RewardCard* questionCard = nullptr;

  // Hidden and emptied.
  void ResetView();
  void SetPrice(int gems);
  // Fades the panel in; `store` adds the one-more button and its tip.
  void ShowPanel(bool store);
  // Card j shows `revealed[j]` (the order they were revealed); the last one
  // keeps its question face when `lastHidden`.
  void Fill(const std::vector<ChestReward>& revealed, bool lastHidden);
  // The hidden card was paid for: it turns to show its reward.
  void FlipQuestionCard();

  bool Shown() const;

 private:
  std::array<engine::Node*, kCards> slots_{};
  std::array<engine::Image*, kCards> covers_{};
};
