#pragma once
// Interfaces a component implements to receive pointer and keyboard input.
// The tree routes each kind of event separately to the nearest component up
// the tree from the hit node that implements that kind, so a button inside a
// scroll view takes the press and click while the scroll view takes the drag.

#include <string>

#include "engine/base/Vector.h"

namespace engine {

class Node;

struct PointerEvent {
  Vector2 canvasPosition;  // where the pointer is now (top-left origin, y down)
  Vector2 localPosition;   // the same point in the receiving node's frame (pivot origin, y up)
  Vector2 pressPosition;   // canvas point of the press
  Vector2 delta;           // canvas movement since the previous event
  Node* hitNode = nullptr;  // the raycast target under the pointer, if any
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Sent to the node that received the press, wherever the pointer is released.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// Press and release over the same handler, without a drag by another handler in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Once the pointer moved past the drag threshold: begin, every move, end.
// The handler keeps the pointer until release (capture).
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) { (void)event; }
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& event) { (void)event; }
};

// Everything at once, for game components that want the whole gesture.
class PointerHandler : public PointerDownHandler, public PointerUpHandler, public PointerClickHandler,
                       public DragHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override { (void)event; }
  void OnPointerUp(const PointerEvent& event) override { (void)event; }
  void OnPointerClick(const PointerEvent& event) override { (void)event; }
  void OnDrag(const PointerEvent& event) override { (void)event; }
};

// Keyboard text goes to the focused handler (an input field).
class TextInputHandler {
 public:
  virtual ~TextInputHandler() = default;
  virtual void OnTextInput(const std::string& utf8) = 0;
  virtual void OnBackspace() = 0;
  virtual void OnEnter() = 0;
  virtual void OnFocusLost() = 0;
  // The node whose subtree keeps the focus when pressed.
  virtual Node& FocusNode() const = 0;
};

// Canvas units the pointer must travel from the press before a drag begins.
inline constexpr float kDragThreshold = 10.0f;

}  // namespace engine
