/*
 * Tints and fades the pictures in srs together but reads the colour from icon alone, so icon must
 * also be in srs for GetColor to reflect SetColor.
 */
#include "game/shot/VirtualCueIcon.h"

#include "engine/node/Image.h"
#include "engine/scene/NodeTweens.h"

void VirtualCueIcon::SetColor(engine::Color color) {
  for (engine::Image* image : srs) image->SetColor(color);
}

engine::Color VirtualCueIcon::GetColor() const {
  return icon != nullptr ? icon->GetColor() : engine::Color::White();
}

engine::TweenPtr VirtualCueIcon::DOFade(float alpha, float duration) {
  engine::TweenPtr first;
  for (engine::Image* image : srs) {
    auto tween = engine::DOFade(*image, alpha, duration);
    if (!first) first = tween;
  }
  return first;
}
