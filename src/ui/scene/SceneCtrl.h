#pragma once
// Base of the scene controllers (Home, Match, Game, Practice, Guide): one
// per scene, the scene manager's current controller from the moment its
// scene is shown (a scene built in the background waits until then) to its
// destruction. The back key reaches it when no popup takes it.

#include <string>

#include "engine/scene/Behaviour.h"

class SceneCtrl : public engine::Behaviour {
 public:
  // The controller's type name ("Home", "Game", ...): what the scene
  // manager remembers as the scene that was left.
  virtual const char* ControllerName() const = 0;
  // The back key when no popup took it. Nothing by default.
  virtual void OnESCBtnClick() {}

 protected:
  // Subclasses that override these call them too.
  void OnEnable() override;
  void OnDestroy() override;
};
