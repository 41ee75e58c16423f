#include "game/shot/SliderPressRelay.h"

#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Slider.h"

SliderPressRelay& SliderPressRelay::Attach(engine::Slider& slider, Callback onDown, Callback onUp) {
  engine::Node& node = slider.GetNode().AddChild("PressRelay");
  node.SetSize(slider.GetNode().Size());
  node.AddComponent<engine::Image>().SetColor(engine::Color::Clear());
  SliderPressRelay& relay = node.AddComponent<SliderPressRelay>();
  relay.slider = &slider;
  relay.onDown = std::move(onDown);
  relay.onUp = std::move(onUp);
  return relay;
}

void SliderPressRelay::Update(float deltaTime) {
  (void)deltaTime;
  // The slider's rectangle may be laid out after the relay was attached.
  if (slider != nullptr) GetNode().SetSize(slider->GetNode().Size());
}

engine::PointerEvent SliderPressRelay::InSliderFrame(const engine::PointerEvent& event) const {
  engine::PointerEvent forwarded = event;
  forwarded.localPosition = slider->GetNode().CanvasToLocal(event.canvasPosition);
  return forwarded;
}

void SliderPressRelay::OnPointerDown(const engine::PointerEvent& event) {
  if (slider == nullptr || !slider->Interactable()) return;
  pressed_ = true;
  // The press reports first, so the handle is already under the slider's
  // control when the value jumps to the pressed point.
  if (onDown) onDown();
  slider->OnPointerDown(InSliderFrame(event));
}

void SliderPressRelay::OnDrag(const engine::PointerEvent& event) {
  if (slider == nullptr || !pressed_) return;
  slider->OnDrag(InSliderFrame(event));
}

void SliderPressRelay::OnPointerUp(const engine::PointerEvent& event) {
  (void)event;
  if (!pressed_) return;
  pressed_ = false;
  if (onUp) onUp();
}
