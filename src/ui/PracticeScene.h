#pragma once
// The practice table: two people on one device take turns, the bottom side
// first, each with a slider of their own; the match ends in the practice
// result popup. The scene controller routes the back key: the popups first,
// then the table's settings.

#include "engine/node/Component.h"

namespace engine {
class Node;
}

class PracticeScene : public engine::Component {
 public:
  static constexpr const char* kSceneName = "Practice";
  static void BuildScene(engine::Node& root);

  // The back key when no popup takes it.
  void OnESCBtnClick();

 protected:
  void Update(float deltaTime) override;
  void OnDestroy() override;
};
