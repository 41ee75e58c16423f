/*
 * Turns pointer events into a press state, a scale and tint change, and onClick. A press saves the
 * node's scale and shrinks it; pointer up, disabling and SetInteractable(false) all go through
 * Release, which puts the saved scale back.
 */
#include "engine/node/Button.h"

#include "engine/node/Graphic.h"
#include "engine/node/Node.h"

namespace engine {

void Button::Awake() {
  if (targetGraphic_ == nullptr) SetTargetGraphic(GetNode().GetComponent<Graphic>());
  RefreshTint();
}

void Button::SetTargetGraphic(Graphic* graphic) {
  targetGraphic_ = graphic;
  // Held weakly, so RefreshTint can tell that the graphic's node is gone before it uses the raw
  // pointer.
  targetLife_ = graphic != nullptr ? graphic->GetNode().LifeToken() : std::weak_ptr<void>();
}

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable_) Release();
  RefreshTint();
}

bool Button::IsInteractable() const { return interactable_ && GetNode().InteractableInHierarchy(); }

void Button::Click() {
  if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEvent&) {
  // A second press while held must not save the shrunk scale: 1 would become 0.95 and stay so
  // after release.
  if (!IsInteractable() || pressed_) return;
  pressed_ = true;
  scaleBeforePress_ = GetNode().LocalScale();
  GetNode().SetLocalScale(scaleBeforePress_ * pressedScale);
  RefreshTint();
}

void Button::OnPointerUp(const PointerEvent&) { Release(); }

void Button::OnPointerClick(const PointerEvent&) { Click(); }

// The group flags can change without telling the button.
void Button::Update(float) { RefreshTint(); }

void Button::OnDisable() { Release(); }

void Button::Release() {
  // Without a press there is no current saved scale, and writing it back would undo scaling done
  // elsewhere.
  if (!pressed_) return;
  pressed_ = false;
  GetNode().SetLocalScale(scaleBeforePress_);
  RefreshTint();
}

void Button::RefreshTint() {
  if (targetGraphic_ == nullptr || targetLife_.expired()) return;
  if (!IsInteractable())
    targetGraphic_->SetStateTint(disabledTint);
  else
    targetGraphic_->SetStateTint(pressed_ ? pressedTint : Color::White());
}

}  // namespace engine
