#pragma once
// The tutorial's scene. Until the tutorial exists it goes on to the home
// scene as soon as it is shown; its back key goes home too.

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

 protected:
  void Start() override;
};
