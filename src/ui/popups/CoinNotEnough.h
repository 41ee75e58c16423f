#pragma once
// The coin shortage (popup kind CoinNotEnough): the stake's entry fee (or,
// shown by ShowFor, another price such as a striker's upgrade) is more
// than the player's coins. It says so and how many coins are needed; the ways to get coins (free coins, the store) come in a later
// version and are announced here. It takes nothing.

#include "ui/popup/Popup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class CoinNotEnough : public Popup {
 public:
  static Popup& Build(engine::Node& parent);
  // Shows the popup for a price other than the stake's entry fee.
  static Popup* ShowFor(int coins);
  void Show() override;

 protected:
  void Awake() override;

 private:
  engine::Text* need_ = nullptr;
  // Set by ShowFor for the one Show it makes; 0: the stake's entry fee.
  static int priceShown_;
};
