#pragma once
// A piece in the opponent's snapshot, or a mirrored image of one (cushion
// shots give images the negated index of the piece they copy).

#include <memory>

#include "ai/Item.h"
#include "core/GameTypes.h"

namespace AILogic {

struct Ball : Item {
  BallType type = BallType::White;
  int index = 0;  // the live piece's index

  Ball() = default;
  Ball(const ::Ball& live, BallType ballType, int ballIndex) : Item(live), type(ballType), index(ballIndex) {}
  Ball(engine::Vector3 worldPos, engine::Vector3 localPos, BallType ballType, int ballIndex)
      : Item(worldPos, localPos), type(ballType), index(ballIndex) {}

  // A piece at a board-local position, its world position from the board's
  // offset: the way tests and mirror images are made.
  static std::shared_ptr<Ball> AtLocal(BallType ballType, int ballIndex, engine::Vector3 localPos);
};

// Snapshot lists and paths share pieces, so a path's piece is the very
// object of the list it came from (identity tells "the same piece").
using BallPtr = std::shared_ptr<Ball>;

}  // namespace AILogic
