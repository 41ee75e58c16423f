#pragma once
// Scrolls a content node (a child of the scroll view's node) inside the
// view's rectangle by dragging, clamped so the content never leaves a gap
// at an edge, and coasting after release with exponential deceleration.
// Content smaller than the view rests at its top (vertical) or left
// (horizontal) edge. Add a ClipMask to the same node to hide the overflow.

#include <memory>

#include "engine/node/Component.h"
#include "engine/node/PointerEvents.h"
#include "engine/node/Signal.h"

namespace engine {

class ScrollView : public Component, public PointerDownHandler, public DragHandler {
 public:
  // Fired with NormalizedPosition() whenever the content moves.
  Signal<Vector2> onValueChanged;

  Node* Content() const { return contentLife_.expired() ? nullptr : content_; }
  // Shows the content from its top-left end.
  void SetContent(Node* content);
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  // Share of the velocity left after one second of coasting.
  float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
  Vector2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  // x: 0 = left edge shown, 1 = right edge; y: 0 = bottom, 1 = top. An axis
  // whose content fits in the view reads 0 on x and 1 on y.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  // Re-clamps after the content was resized or rebuilt.
  void Refresh();

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void Update(float deltaTime) override;
  void OnDisable() override;

 private:
  struct Range {
    float low;   // content position at one end of its travel
    float high;  // and at the other
  };
  // Travel of the content's position on each axis: x from right-aligned
  // (low) to left-aligned (high), y from top-aligned (low) to bottom-aligned (high).
  Range RangeX() const;
  Range RangeY() const;
  // Moves the content, clamped; true per axis where the clamp bit.
  void MoveContentTo(Vector2 position, bool* clampedX, bool* clampedY);

  Node* content_ = nullptr;
  std::weak_ptr<void> contentLife_;
  bool horizontal_ = false;
  bool vertical_ = true;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 dragStartPointer_;
  Vector2 dragStartContent_;
  Vector2 previousContent_;
};

}  // namespace engine
