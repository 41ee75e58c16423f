#pragma once
// The striker picture of a handle: the pictures that make it up (srs) tint
// and fade together; icon is the main one, showing the striker's picture.

#include <vector>

#include "engine/base/Color.h"
#include "engine/node/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

class VirtualCueIcon : public engine::Component {
 public:
  std::vector<engine::Image*> srs;
  engine::Image* icon = nullptr;

  // Tint of every picture, alpha included.
  void SetColor(engine::Color color);
  engine::Color GetColor() const;
  // Fades every picture; the returned tween is the first picture's (they
  // run in step), null when there is none.
  engine::TweenPtr DOFade(float alpha, float duration);
};
