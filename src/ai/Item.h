#pragma once
// The opponent's snapshot of one board object. The opponent plans on these
// copies, never on the live pieces, so a plan stays consistent while the
// table moves on; all planning geometry uses `local`.

#include "engine/base/Vector.h"

class Ball;
class Hole;

namespace AILogic {

struct Item {
  engine::Vector3 pos;    // world position at snapshot time
  engine::Vector3 local;  // board-local position at snapshot time

  Item() = default;
  Item(engine::Vector3 worldPos, engine::Vector3 localPos) : pos(worldPos), local(localPos) {}
  // Copies the live object's world and board-local positions.
  explicit Item(const ::Ball& live);
  explicit Item(const ::Hole& live);
  virtual ~Item() = default;

  // An item at a board-local position, its world position from the board's offset.
  static Item AtLocal(engine::Vector3 localPos);
};

}  // namespace AILogic
