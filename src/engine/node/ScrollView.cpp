/*
 * Moves a content node within the view's rectangle by dragging, coasting or a normalized position.
 * Each of these ends in MoveContentTo, which clamps against ranges computed afresh from the
 * current sizes and notifies listeners of real changes. A drag stores its start, OnDrag places the
 * content relative to it, and Update meanwhile measures the speed that it coasts with after
 * release. The range methods dereference the content pointer, so callers must check Content()
 * first.
 */
#include "engine/node/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/node/Node.h"

namespace engine {
namespace {

// Velocity below this (units per second) counts as stopped.
constexpr float kRestSpeed = 1.0f;

// Extent of the content's rectangle in the view's frame, relative to the
// content's position.
Rect ContentExtent(const Node& content) {
  // Scales the offset as well as the size: x -50 and width 100 at scale 2 become -100 and 200.
  Rect r = content.LocalRect();
  Vector2 s = content.LocalScale();
  return {r.x * s.x, r.y * s.y, r.w * s.x, r.h * s.y};
}

}  // namespace

void ScrollView::SetContent(Node* content) {
  content_ = content;
  contentLife_ = content != nullptr ? content->LifeToken() : std::weak_ptr<void>();
  velocity_ = {};
  // A list shown fresh starts at its beginning, wherever the content was laid out.
  if (content_ != nullptr) SetNormalizedPosition({0.0f, 1.0f});
}

// For a view from 0 to 100 and content of width 300 starting at 0, left-aligned is 0 and
// right-aligned is 100 - 300 = -200, so the range is -200 to 0. Content that fits gets two equal
// ends, which pins it to the left.
ScrollView::Range ScrollView::RangeX() const {
  Rect view = GetNode().LocalRect();
  Rect extent = ContentExtent(*content_);
  float leftAligned = view.x - extent.x;
  float rightAligned = view.x + view.w - (extent.x + extent.w);
  if (extent.w <= view.w) return {leftAligned, leftAligned};
  return {rightAligned, leftAligned};
}

// Y grows upward, so the top edge is y + h. Returning equal ends when the content fits also keeps
// low from exceeding high, which std::clamp requires.
ScrollView::Range ScrollView::RangeY() const {
  Rect view = GetNode().LocalRect();
  Rect extent = ContentExtent(*content_);
  float topAligned = view.y + view.h - (extent.y + extent.h);
  float bottomAligned = view.y - extent.y;
  if (extent.h <= view.h) return {topAligned, topAligned};
  return {topAligned, bottomAligned};
}

void ScrollView::MoveContentTo(Vector2 position, bool* clampedX, bool* clampedY) {
  Range x = RangeX(), y = RangeY();
  Vector2 clamped{std::clamp(position.x, x.low, x.high), std::clamp(position.y, y.low, y.high)};
  // The flags report that the request was out of range, even if the content did not move.
  if (clampedX != nullptr) *clampedX = clamped.x != position.x;
  if (clampedY != nullptr) *clampedY = clamped.y != position.y;
  Vector2 before = content_->LocalPosition();
  content_->SetLocalPosition(clamped);
  // Pushing against an edge leaves the position unchanged and fires nothing.
  if (clamped != before) onValueChanged.Invoke(NormalizedPosition());
}

// Both axes measure down from high, which shows the left or bottom edge. With an x range of -200
// to 0, position -50 reads 50 / 200 = 0.25. A range of no length takes the fixed value and avoids
// dividing by zero.
Vector2 ScrollView::NormalizedPosition() const {
  if (Content() == nullptr) return {0.0f, 1.0f};
  Vector2 p = content_->LocalPosition();
  Range x = RangeX(), y = RangeY();
  float nx = x.high > x.low ? (x.high - p.x) / (x.high - x.low) : 0.0f;
  float ny = y.high > y.low ? (y.high - p.y) / (y.high - y.low) : 1.0f;
  return {std::clamp(nx, 0.0f, 1.0f), std::clamp(ny, 0.0f, 1.0f)};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
  if (Content() == nullptr) return;
  Range x = RangeX(), y = RangeY();
  Vector2 target = content_->LocalPosition();
  target.x = x.high - std::clamp(position.x, 0.0f, 1.0f) * (x.high - x.low);
  target.y = y.high - std::clamp(position.y, 0.0f, 1.0f) * (y.high - y.low);
  // Leftover coasting would otherwise carry the content away from the requested position.
  velocity_ = {};
  MoveContentTo(target, nullptr, nullptr);
}

void ScrollView::Refresh() {
  if (Content() != nullptr) MoveContentTo(content_->LocalPosition(), nullptr, nullptr);
}

void ScrollView::OnPointerDown(const PointerEvent&) { velocity_ = {}; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (Content() == nullptr) return;
  dragging_ = true;
  velocity_ = {};
  // The drag target is this view's node, so the point is in the view's frame, which does not shift
  // as the content moves.
  dragStartPointer_ = event.localPosition;
  dragStartContent_ = content_->LocalPosition();
  previousContent_ = dragStartContent_;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_ || Content() == nullptr) return;
  // Taken from the start of the drag rather than summed per move: a pointer that overshoots an
  // edge by 30 units must come back those 30 before the content follows again.
  Vector2 moved = event.localPosition - dragStartPointer_;
  Vector2 target = dragStartContent_;
  if (horizontal_) target.x += moved.x;
  if (vertical_) target.y += moved.y;
  MoveContentTo(target, nullptr, nullptr);
}

// The velocity is kept, and Update coasts with it.
void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollView::Update(float deltaTime) {
  if (Content() == nullptr || deltaTime <= 0.0f) return;
  Vector2 position = content_->LocalPosition();
  if (dragging_) {
    // Smoothed, so one uneven frame does not decide the coasting speed.
    Vector2 measured = (position - previousContent_) / deltaTime;
    // A frame of 0.02 seconds contributes 20 percent of its measured speed. Holding still before
    // release measures zero and lets the speed fade.
    velocity_ = Vector2::Lerp(velocity_, measured, deltaTime * 10.0f);
    previousContent_ = position;
    return;
  }
  if (!inertia_) {
    velocity_ = {};
    return;
  }
  if (velocity_.SqrMagnitude() < kRestSpeed * kRestSpeed) {
    velocity_ = {};
    return;
  }
  bool clampedX = false, clampedY = false;
  MoveContentTo(position + velocity_ * deltaTime, &clampedX, &clampedY);
  // The exponent makes the decay independent of frame rate: at rate 0.135, two steps of half a
  // second keep about 0.367 each, together 0.135.
  velocity_ *= std::pow(decelerationRate_, deltaTime);
  // An axis stopped by an edge loses its speed while the other coasts on.
  if (clampedX || !horizontal_) velocity_.x = 0.0f;
  if (clampedY || !vertical_) velocity_.y = 0.0f;
}

}  // namespace engine
