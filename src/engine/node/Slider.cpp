/*
 * Turns a pointer position along one axis of a node's rectangle into a number, and places a fill
 * and a handle node from that number. Changes of value, range or rounding go through Set, which
 * stores and lays out before it notifies. Changes of direction or node go straight to Layout,
 * which does nothing until the component is attached; Awake lays out then.
 */
#include "engine/node/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/node/Node.h"

namespace engine {

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
  // Lays out even if the value stays: 5 is halfway in 0..10 but a quarter of 0..20.
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

void Slider::SetDirection(SliderDirection direction) {
  direction_ = direction;
  Layout();
}

float Slider::NormalizedValue() const {
  if (maxValue_ == minValue_) return 0.0f;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetFillNode(Node* fill) {
  fill_ = fill;
  fillLife_ = fill != nullptr ? fill->LifeToken() : std::weak_ptr<void>();
  Layout();
}

void Slider::SetHandleNode(Node* handle) {
  handle_ = handle;
  handleLife_ = handle != nullptr ? handle->LifeToken() : std::weak_ptr<void>();
  Layout();
}

void Slider::Set(float value, bool notify) {
  // std::clamp needs low <= high, so a range given as 10..0 is sorted first.
  float low = std::min(minValue_, maxValue_), high = std::max(minValue_, maxValue_);
  value = std::clamp(value, low, high);
  if (wholeNumbers_) value = std::round(value);
  bool changed = value != value_;
  value_ = value;
  Layout();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) { SetFromPointer(event.localPosition); }

void Slider::OnDrag(const PointerEvent& event) { SetFromPointer(event.localPosition); }

void Slider::SetFromPointer(Vector2 local) {
  if (!interactable_ || !GetNode().InteractableInHierarchy()) return;
  Rect rect = GetNode().LocalRect();
  float t = Vertical() ? (rect.h > 0.0f ? (local.y - rect.y) / rect.h : 0.0f)
                       : (rect.w > 0.0f ? (local.x - rect.x) / rect.w : 0.0f);
  t = std::clamp(t, 0.0f, 1.0f);
  // Right to left, a press a quarter of the way from the left gives 0.75.
  if (Reversed()) t = 1.0f - t;
  SetNormalizedValue(t);
}

void Slider::Layout() {
  if (!IsAttached()) return;
  Rect rect = GetNode().LocalRect();
  float t = NormalizedValue();
  float start = Vertical() ? rect.y : rect.x;
  float length = Vertical() ? rect.h : rect.w;
  // The raw pointer stays set after its node is gone; the token tells.
  if (fill_ != nullptr && !fillLife_.expired()) {
    Vector2 size = fill_->Size(), pivot = fill_->Pivot(), position = fill_->LocalPosition();
    float filled = length * t;
    // Length 200 from 0, t 0.25, pivot 0.5: 50 filled, pivot at 25, or at 175 when reversed.
    float pivotShare = Vertical() ? pivot.y : pivot.x;
    // The fill grows from the start edge: its near edge stays there.
    float coordinate = Reversed() ? start + length - (1.0f - pivotShare) * filled : start + pivotShare * filled;
    if (Vertical()) {
      size.y = filled;
      position.y = coordinate;
    } else {
      size.x = filled;
      position.x = coordinate;
    }
    fill_->SetSize(size);
    fill_->SetLocalPosition(position);
  }
  if (handle_ != nullptr && !handleLife_.expired()) {
    Vector2 position = handle_->LocalPosition();
    float coordinate = start + length * (Reversed() ? 1.0f - t : t);
    (Vertical() ? position.y : position.x) = coordinate;
    handle_->SetLocalPosition(position);
  }
}

}  // namespace engine
