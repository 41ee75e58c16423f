#pragma once
// Clips the drawing and hit-testing of its node's subtree to the node's
// rectangle (its axis-aligned canvas bounds). Nested masks intersect.

#include "engine/node/Component.h"

namespace engine {

class ClipMask : public Component {};

}  // namespace engine
