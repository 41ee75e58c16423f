#pragma once
// A value between a minimum and a maximum, set by pressing or dragging
// along the node's rectangle. The fill and handle nodes (children of the
// slider's node) are laid out from the value: the fill is stretched from
// the start edge to the value, the handle placed at the value.

#include <memory>

#include "engine/node/Component.h"
#include "engine/node/PointerEvents.h"
#include "engine/node/Signal.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Component, public PointerDownHandler, public DragHandler {
 public:
  Signal<float> onValueChanged;

  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  // Keeps the value inside the new range (notifying when it moves).
  void SetRange(float minValue, float maxValue);
  float Value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // 0 at the minimum, 1 at the maximum.
  float NormalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(minValue_ + (maxValue_ - minValue_) * t); }
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  SliderDirection Direction() const { return direction_; }
  void SetDirection(SliderDirection direction);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  void SetFillNode(Node* fill);
  void SetHandleNode(Node* handle);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void Awake() override { Layout(); }

 private:
  void Set(float value, bool notify);
  void SetFromPointer(Vector2 local);
  bool Vertical() const { return direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom; }
  bool Reversed() const { return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom; }
  void Layout();

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
  bool interactable_ = true;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Node* fill_ = nullptr;
  std::weak_ptr<void> fillLife_;
  Node* handle_ = nullptr;
  std::weak_ptr<void> handleLife_;
};

}  // namespace engine
