#pragma once
// Marks a node as a test-only control: it is shown only while test mode is
// on (ShareClass::isTest) and follows "TestModeChange" from Awake to its
// destruction, so switching test mode shows or hides it at once.

#include "engine/node/Component.h"

class TestObj : public engine::Component {
 public:
  static constexpr const char* kTestModeChange = "TestModeChange";

  void OnTestModeChange();

 protected:
  void Awake() override;
  void OnDestroy() override;
};
