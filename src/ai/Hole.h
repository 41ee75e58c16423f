#pragma once
// A pocket in the opponent's snapshot, or a mirrored image of one.

#include <memory>

#include "ai/Item.h"

namespace AILogic {

struct Hole : Item {
  int index = 0;  // the live pocket's index (an image keeps its pocket's)

  Hole() = default;
  Hole(const ::Hole& live, int holeIndex) : Item(live), index(holeIndex) {}
  Hole(engine::Vector3 worldPos, engine::Vector3 localPos, int holeIndex) : Item(worldPos, localPos), index(holeIndex) {}

  static std::shared_ptr<Hole> AtLocal(int holeIndex, engine::Vector3 localPos);
};

using HolePtr = std::shared_ptr<Hole>;

}  // namespace AILogic
