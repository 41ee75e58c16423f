#pragma once
// One placement of a piece: what it is and where it lies (board-local).

#include "core/GameTypes.h"
#include "engine/base/Vector.h"

struct BallConfig {
  BallType type = BallType::White;
  engine::Vector3 pos;
};
