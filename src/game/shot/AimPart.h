#pragma once
// One part of an aim display (the player's arrow and guide line, the
// coach's suggested shot): a tinted picture of `size` placed from `pivot`
// that lets the pointer through.

#include "engine/base/Color.h"
#include "engine/base/Vector.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

engine::Image& AddAimPart(engine::Node& parent, const char* name, const char* picture, engine::Vector2 size,
                          engine::Vector2 pivot, engine::Color color);
