#pragma once
// Base of the three pages of the home scene (equipment, home, store), which
// lie side by side: a page slides in from the side it lies on and the page
// it replaces slides out to the other side, both in `duration`.

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

class HomePage : public engine::Behaviour {
 public:
  float duration = 0.5f;

  // Activates the page one screen width to the left (left) or right of its
  // place and slides it there.
  void Show(bool left);
  // Slides the page one screen width to the left (left) or right, then
  // deactivates it.
  void Hide(bool left);
  // Finishes both slides at once.
  void Kill();

 protected:
  void OnDestroy() override;

 private:
  engine::TweenPtr showMotion_;
  engine::TweenPtr hideMotion_;
};
