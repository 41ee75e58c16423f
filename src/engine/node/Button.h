#pragma once
// A pressable control: fires onClick when released over itself after a
// press on itself. While held it shrinks a little and darkens its target
// graphic; when not interactable it shows dimmed and ignores the pointer.
// Needs a raycast target on its node or below it (usually an Image).

#include <memory>

#include "engine/base/Color.h"
#include "engine/node/Component.h"
#include "engine/node/PointerEvents.h"
#include "engine/node/Signal.h"

namespace engine {

class Graphic;

class Button : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
 public:
  Signal<> onClick;

  // Its own flag; IsInteractable() also asks the node's opacity groups.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }

  // The graphic that shows the pressed and disabled tints; by default the
  // first graphic on the button's node.
  void SetTargetGraphic(Graphic* graphic);
  Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
  float pressedScale = 0.95f;

  // Clicks from code (scripts, keyboard shortcuts): fires when interactable.
  void Click();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void Awake() override;
  void Update(float deltaTime) override;
  void OnDisable() override;

 private:
  void Release();
  void RefreshTint();

  Graphic* targetGraphic_ = nullptr;
  std::weak_ptr<void> targetLife_;  // the graphic may live on another node
  bool interactable_ = true;
  bool pressed_ = false;
  Vector2 scaleBeforePress_{1.0f, 1.0f};
};

}  // namespace engine
