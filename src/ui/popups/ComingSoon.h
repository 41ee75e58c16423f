#pragma once
// A short notice that a feature opens in a later version ("Coming soon"),
// shown over the scene for a moment: every button whose screen is not
// built yet leads here, so nothing is a dead end. It takes no input.
//
// One per scene, built with the scene's canvas; Notify reaches the one of
// the current scene.

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class ComingSoon : public engine::Behaviour {
 public:
  static constexpr float kShownTime = 1.6f;

  static ComingSoon& Build(engine::Node& canvas);
  // Shows the notice in the current scene (logged when it has none).
  static void Notify();
  static ComingSoon* Instance();

  void Show();
  bool IsShowing() const;
  // How many notices this scene has shown.
  int Count() const { return count_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::TweenPtr fade_;
  engine::Text* text_ = nullptr;
  int count_ = 0;
};
