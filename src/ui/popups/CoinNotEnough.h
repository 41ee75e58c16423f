#pragma once
// The coin shortage (popup kind CoinNotEnough): the stake's entry fee is
// more than the player's coins. It says so and how many coins the table
// needs; the ways to get coins (free coins, the store) come in a later
// version and are announced here. It takes nothing.

#include "ui/popup/Popup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class CoinNotEnough : public Popup {
 public:
  static Popup& Build(engine::Node& parent);
  void Show() override;

 protected:
  void Awake() override;

 private:
  engine::Text* need_ = nullptr;
};
