#pragma once
// The practice table: two people on one device take turns, the bottom side
// first, each with a slider of their own; the match ends in the practice
// result popup. The back key opens the table's settings when no popup
// takes it.

#include "ui/scene/SceneCtrl.h"

namespace engine {
class Node;
}

class PracticeScene : public SceneCtrl {
 public:
  static constexpr const char* kSceneName = "Practice";
  static void BuildScene(engine::Node& root);

  const char* ControllerName() const override { return "Practice"; }
  // The back key when no popup takes it: the table's settings.
  void OnESCBtnClick() override;

 protected:
  void OnDestroy() override;
};
