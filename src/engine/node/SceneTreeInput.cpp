// Pointer and keyboard routing. Each kind of pointer event goes to the
// nearest component up the tree from the hit node that handles that kind;
// the handlers found at the press keep the gesture until release.
#include "engine/node/SceneTree.h"

namespace engine {

// Inactive components are passed over and the search goes on upward; a null start gives an empty
// reference. The handler is stored as void* converted from Handler*, so it must be cast back to
// that same interface: a component with several interfaces may have a different address for each.
template <class Handler>
SceneTree::HandlerRef SceneTree::FindHandler(Node* from) {
  for (Node* n = from; n != nullptr; n = n->Parent()) {
    for (std::size_t i = 0; i < n->ComponentCount(); ++i) {
      Component& c = n->ComponentAt(i);
      if (!c.IsActiveAndEnabled()) continue;
      if (auto* handler = dynamic_cast<Handler*>(&c)) return {handler, n, n->LifeToken()};
    }
  }
  return {};
}

// localPosition is in the target's own frame, so two handlers can get different values for the
// same canvas point.
PointerEvent SceneTree::MakeEvent(const HandlerRef& target, Vector2 canvasPoint, Vector2 delta, Node* hit) const {
  PointerEvent event;
  event.canvasPosition = canvasPoint;
  event.pressPosition = pointer_.pressPosition;
  event.delta = delta;
  event.hitNode = hit;
  if (target.node != nullptr) event.localPosition = target.node->CanvasToLocal(canvasPoint);
  return event;
}

void SceneTree::PointerDown(Vector2 canvasPoint) {
  pointer_ = PointerState{};
  pointer_.held = true;
  pointer_.position = canvasPoint;
  pointer_.pressPosition = canvasPoint;
  Node* hit = HitTest(canvasPoint);

  // Done before OnPointerDown, so a handler that takes the focus during this press keeps it. A
  // press inside the focused handler's own subtree leaves the focus alone.
  if (TextInputHandler* focused = Focused()) {
    if (hit == nullptr || !hit->IsDescendantOf(focused->FocusNode())) ClearFocus();
  }

  // All four lookups finish before any of these handlers is called, so they see the same tree.
  // They may land on different nodes: a click handler inside a ScrollView can own the click while
  // the view owns the drag.
  HandlerRef down = FindHandler<PointerDownHandler>(hit);
  pointer_.press = FindHandler<PointerUpHandler>(hit);
  pointer_.click = FindHandler<PointerClickHandler>(hit);
  pointer_.drag = FindHandler<DragHandler>(hit);
  pointer_.eligibleForClick = pointer_.click.Alive();
  if (down.Alive())
    static_cast<PointerDownHandler*>(down.handler)->OnPointerDown(MakeEvent(down, canvasPoint, {}, hit));
}

void SceneTree::PointerMove(Vector2 canvasPoint) {
  Vector2 delta = canvasPoint - pointer_.position;
  // Stored even when nothing is held, so the next delta is measured from the latest point.
  pointer_.position = canvasPoint;
  if (!pointer_.held || !pointer_.drag.Alive()) return;
  if (!pointer_.dragging) {
    // Measured from the press point, so many small moves add up. A distance equal to the threshold
    // already starts the drag.
    if (Vector2::Distance(canvasPoint, pointer_.pressPosition) < kDragThreshold) return;
    pointer_.dragging = true;
    // Another handler taking the drag (a scroll view around a button)
    // cancels the press: the button is released and will not click.
    if (pointer_.click.node != pointer_.drag.node) pointer_.eligibleForClick = false;
    if (pointer_.press.Alive() && pointer_.press.node != pointer_.drag.node) {
      // Copied and cleared before the call, so PointerUp does not send this handler a second
      // OnPointerUp.
      HandlerRef press = pointer_.press;
      pointer_.press = {};
      static_cast<PointerUpHandler*>(press.handler)->OnPointerUp(MakeEvent(press, canvasPoint, delta, nullptr));
    }
    // The OnPointerUp above may have destroyed the dragged node.
    if (!pointer_.drag.Alive()) return;
    auto* handler = static_cast<DragHandler*>(pointer_.drag.handler);
    handler->OnBeginDrag(MakeEvent(pointer_.drag, canvasPoint, delta, nullptr));
  }
  // The move that begins a drag also delivers its first OnDrag; the check is repeated because
  // OnBeginDrag can destroy the node.
  if (pointer_.drag.Alive())
    static_cast<DragHandler*>(pointer_.drag.handler)->OnDrag(MakeEvent(pointer_.drag, canvasPoint, delta, nullptr));
}

void SceneTree::PointerUp(Vector2 canvasPoint) {
  if (!pointer_.held) return;
  Vector2 delta = canvasPoint - pointer_.position;
  pointer_.position = canvasPoint;
  // The gesture is copied and the shared state cleared before any handler runs, so handlers
  // already see the pointer as released. Each later call checks Alive() again, since the one
  // before it may have destroyed its node.
  PointerState gesture = pointer_;
  pointer_.held = false;
  pointer_.dragging = false;
  pointer_.press = pointer_.click = pointer_.drag = {};

  Node* hit = HitTest(canvasPoint);
  if (gesture.press.Alive())
    static_cast<PointerUpHandler*>(gesture.press.handler)->OnPointerUp(MakeEvent(gesture.press, canvasPoint, delta, hit));
  if (gesture.eligibleForClick && gesture.click.Alive()) {
    // A click needs the release to resolve to the same component as the press. Pressing button A
    // and releasing over B gives A its OnPointerUp but no click; releasing over a child of A that
    // has no click handler still counts.
    HandlerRef under = FindHandler<PointerClickHandler>(hit);
    if (under.handler == gesture.click.handler)
      static_cast<PointerClickHandler*>(gesture.click.handler)
          ->OnPointerClick(MakeEvent(gesture.click, canvasPoint, delta, hit));
  }
  if (gesture.dragging && gesture.drag.Alive())
    static_cast<DragHandler*>(gesture.drag.handler)->OnEndDrag(MakeEvent(gesture.drag, canvasPoint, delta, hit));
}

// The token belongs to the handler's focus node, so a field whose node has been freed reads as no
// focus instead of a dangling pointer.
TextInputHandler* SceneTree::Focused() const {
  if (focused_ == nullptr || focusedLife_.expired()) return nullptr;
  return focused_;
}

void SceneTree::SetFocus(TextInputHandler* handler) {
  TextInputHandler* previous = Focused();
  if (previous == handler) return;
  // Cleared before OnFocusLost, so a handler that calls ClearFocus from there finds nothing
  // focused and does not recurse. The new handler is stored afterwards and overrides any focus set
  // inside that call.
  focused_ = nullptr;
  focusedLife_.reset();
  if (previous != nullptr) previous->OnFocusLost();
  if (handler != nullptr) {
    focused_ = handler;
    focusedLife_ = handler->FocusNode().LifeToken();
  }
}

// Without a focused handler the text is dropped.
void SceneTree::TextInput(const std::string& utf8) {
  if (TextInputHandler* focused = Focused()) focused->OnTextInput(utf8);
}

void SceneTree::KeyBackspace() {
  if (TextInputHandler* focused = Focused()) focused->OnBackspace();
}

void SceneTree::KeyEnter() {
  if (TextInputHandler* focused = Focused()) focused->OnEnter();
}

}  // namespace engine
