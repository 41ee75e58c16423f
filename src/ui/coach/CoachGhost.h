#pragma once
// The coach's suggestion drawn on the board: a see-through striker where
// the coach would place it on the mover's baseline, the aim line in its
// direction and, over a faint track of full power, the part of the line
// that the suggested power fills. The player may follow it or ignore it.
//
// Built under the board's piece root (board units), over the pieces.

#include <string>

#include "engine/base/Vector.h"
#include "engine/node/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

class CoachGhost : public engine::Component {
 public:
  static constexpr float kFullPowerLength = 3.0f;  // board units of line for full power

  static CoachGhost& Build(engine::Node& pieceRoot);

  // Puts the ghost at (strikerX, baselineY), aimed along `direction`
  // (need not be unit), the line filled to `power` (0..1).
  void Show(float strikerX, float baselineY, engine::Vector2 direction, float power,
            const std::string& strikerPicture);
  void Hide();
  bool Shown() const;

  engine::Image* striker = nullptr;
  engine::Image* track = nullptr;  // full power
  engine::Image* power = nullptr;  // filled to the suggested power
};
