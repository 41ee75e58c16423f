/*
 * Moves a strip of items inside a fixed view and keeps index_, the strip's x and the arrow buttons
 * in step. Measure runs lazily from Start, Orientation, MoveTo and OnEndDrag, because spacing and
 * capacity are read from items the owner has placed by then. A drag shifts the strip freely; its
 * release picks an index and hands it to MoveTo, which the arrows use too.
 */
#include "ui/pledge/DampScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/node/Node.h"
#include "engine/scene/NodeTweens.h"

int DampScroll::LastIndex() const { return std::max(0, static_cast<int>(items.size()) - capacity_); }

void DampScroll::Measure() {
  if (measured_ || items.size() < 2 || content == nullptr) return;
  itemWidth_ = std::max(1.0f, items[1]->LocalPosition().x - items[0]->LocalPosition().x);
  // Items that fit the view at once: a view 1080 wide with items 760 apart gives 1.42, rounded to
  // 1, so 12 items can rest on 0 to 11.
  capacity_ = std::max(1, static_cast<int>(std::lround(GetNode().Size().x / itemWidth_)));
  // The strip is as wide as its items; it may move until its last reachable
  // item is centred.
  limit_ = itemWidth_ * static_cast<float>(LastIndex());
  measured_ = true;
}

void DampScroll::Start() {
  Measure();
  Orientation(index_);
}

void DampScroll::Orientation(int index) {
  Measure();
  if (snap_) snap_->Kill();
  index_ = std::clamp(index, 0, LastIndex());
  if (content) content->SetLocalPosition({-itemWidth_ * static_cast<float>(index_), 0});
  Select(index_);
  UpdateButtons();
}

void DampScroll::TurnLeft() { MoveTo(index_ - 1); }

void DampScroll::TurnRight() { MoveTo(index_ + 1); }

void DampScroll::MoveTo(int index) {
  Measure();
  index_ = std::clamp(index, 0, LastIndex());
  if (snap_) snap_->Kill();
  if (content) {
    snap_ = engine::DOLocalMoveX(*content, -itemWidth_ * static_cast<float>(index_), kSnapTime)
                ->SetEase(engine::Ease::OutCubic);
  }
  Select(index_);
  UpdateButtons();
}

void DampScroll::Select(int index) {
  if (onSelect) onSelect(index);
}

void DampScroll::UpdateButtons() {
  if (leftBtn) leftBtn->SetActive(index_ != 0);
  if (rightBtn) rightBtn->SetActive(index_ != LastIndex());
}

void DampScroll::OnBeginDrag(const engine::PointerEvent& event) {
  // A snap still running would move the same x as the finger.
  if (snap_) snap_->Kill();
  mousex_ = event.pressPosition.x;
  posx_ = content ? content->LocalPosition().x : 0.0f;
}

void DampScroll::OnDrag(const engine::PointerEvent& event) {
  if (content) content->SetLocalPosition({posx_ + (event.canvasPosition.x - mousex_), 0});
}

void DampScroll::OnEndDrag(const engine::PointerEvent& event) {
  OnDrag(event);
  Measure();
  const float x = content ? content->LocalPosition().x : 0.0f;
  int index = 0;
  if (x > 0.0f) {
    index = 0;  // pulled past the first item
  } else if (-x > limit_) {
    index = LastIndex();  // pulled past the end
  } else {
    const float q = -x / itemWidth_;
    const bool movedRight = x > posx_;
    // The amount added before truncation favours the drag's direction. From item 2, a strip pulled
    // left to q = 2.35 gives 3.05 and rests on 3; pulled right to q = 1.65 it gives 1.95 and rests
    // on 1.
    index = static_cast<int>(movedRight ? q + 0.3f : q + 0.7f);
  }
  MoveTo(index);
}

void DampScroll::Update(float deltaTime) {
  (void)deltaTime;
  if (!onItemUpdate) return;
  for (engine::Node* item : items) onItemUpdate(*item);
}
