#pragma once
// A full-screen catcher of taps behind a turned card: hidden at start, shown
// on "ScreenClick" true, hidden again on false; a tap on it triggers
// "ScreenClick" false, which turns the card back.

#include "engine/node/Component.h"
#include "engine/node/PointerEvents.h"

class ScreenMask : public engine::Component, public engine::PointerClickHandler {
 public:
  static constexpr const char* kScreenClick = "ScreenClick";

  void OnPointerClick(const engine::PointerEvent& event) override;
  void OnScreenClick(bool show);

 protected:
  void Awake() override;
  void OnDestroy() override;
};
