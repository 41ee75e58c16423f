#pragma once
// A slider reports value changes only; placing the striker also needs the
// moment the slider is pressed (the handle stops taking aims) and released
// (the handle snaps to a free point). The relay is a transparent node laid
// over the slider that takes the press, forwards it and every drag to the
// slider, and reports press and release. It ignores a slider that is not
// interactable, as the slider itself does.

#include <functional>

#include "engine/node/Component.h"
#include "engine/node/PointerEvents.h"

namespace engine {
class Slider;
}

class SliderPressRelay : public engine::Component, public engine::PointerHandler {
 public:
  using Callback = std::function<void()>;

  // Adds the relay as the slider node's front-most child "PressRelay", the
  // size of the slider's rectangle.
  static SliderPressRelay& Attach(engine::Slider& slider, Callback onDown, Callback onUp);

  engine::Slider* slider = nullptr;
  Callback onDown;
  Callback onUp;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 protected:
  void Update(float deltaTime) override;

 private:
  engine::PointerEvent InSliderFrame(const engine::PointerEvent& event) const;
  bool pressed_ = false;
};
