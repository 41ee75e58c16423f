#pragma once
// The tutorial's scene: the board with the striker handle, the placement
// slider, the instruction plate, the fingers of the two demonstrations and
// the glow over the target pocket, run by a GuideManager; its two popups
// open and close it. The back key goes home in every step; while one of
// the popups is open that popup answers it instead.

#include "ui/scene/SceneCtrl.h"

namespace engine {
class Node;
}

class Guide : public SceneCtrl {
 public:
  static constexpr const char* kSceneName = "Guide";
  static void BuildScene(engine::Node& root);

  const char* ControllerName() const override { return "Guide"; }
  void OnESCBtnClick() override;
};
