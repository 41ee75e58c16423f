#pragma once
// A mirrored pocket image with the real pocket it stands for: the cushion
// searches aim at the image and report the real pocket.

#include "ai/Hole.h"

namespace AILogic {

struct HolePair {
  HolePtr hole;  // the image
  HolePtr ori;   // the real pocket
};

}  // namespace AILogic
