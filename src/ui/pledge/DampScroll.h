#pragma once
// The snapping carousel of the stake list: a strip of equally spaced items
// moved by dragging or by the two arrow buttons. It always comes to rest
// with one item centred; a drag of 30 % of an item's width is enough to
// move one item on.
//
// The component sits on the view node (a full-width pointer catcher), the
// strip is its child "Content"; the items are the strip's children, laid
// out by the owner before Start.

#include <functional>
#include <vector>

#include "engine/node/PointerEvents.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
}

class DampScroll : public engine::Behaviour, public engine::DragHandler {
 public:
  static constexpr float kSnapTime = 0.3f;

  engine::Node* content = nullptr;
  engine::Node* leftBtn = nullptr;
  engine::Node* rightBtn = nullptr;
  std::vector<engine::Node*> items;

  // Called for every item each frame (cards scale themselves by position).
  std::function<void(engine::Node& item)> onItemUpdate;
  // The selected item changed.
  std::function<void(int index)> onSelect;

  int Index() const { return index_; }
  int SelectIndex() const { return index_; }
  float ItemWidth() const { return itemWidth_; }
  int Capacity() const { return capacity_; }
  // The highest index the strip can rest on.
  int LastIndex() const;

  // Jumps to item `i` at once.
  void Orientation(int index);
  void TurnLeft();
  void TurnRight();

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 protected:
  void Start() override;
  void Update(float deltaTime) override;

 private:
  void Measure();
  void MoveTo(int index);
  void Select(int index);
  void UpdateButtons();

  float itemWidth_ = 1.0f;
  float limit_ = 0.0f;
  int capacity_ = 1;
  int index_ = 0;
  float mousex_ = 0.0f;
  float posx_ = 0.0f;
  bool measured_ = false;
  engine::TweenPtr snap_;
};
