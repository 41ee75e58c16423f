#pragma once
// A planned shot: the unit direction the striker travels in the board
// plane (z = 0) and the impulse it is given. The opponent fills it in.

#include "engine/base/Vector.h"

struct Force {
  engine::Vector3 dir;
  float magnitude = 0.0f;
};
