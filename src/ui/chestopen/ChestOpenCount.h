#pragma once
// The badge on the chest being opened: how many cards are still to come,
// over a little stack of card backs. Counting down sends the top card of
// the stack flying off while the others shuffle forward.

#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class ChestOpenCount : public engine::Behaviour {
 public:
  static constexpr float kFlyTime = 0.6f;

  static ChestOpenCount& Build(engine::Node& parent, engine::Vector2 position);

  // Cards still to come (6 until the popup sets it).
  int count = 6;

  // Shows `cards` at once (no motion).
  void Init(int cards);
  // One card fewer: the number drops and the top card flies off.
  void CountDown();

 private:
  void ShowStack();

  engine::Text* number_ = nullptr;
  engine::Image* left_ = nullptr;
  engine::Image* middle_ = nullptr;
  engine::Image* right_ = nullptr;
  engine::Image* flying_ = nullptr;
};
