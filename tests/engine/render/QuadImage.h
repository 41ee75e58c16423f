#pragma once
// A square picture at a point, the draw item the renderer tests build
// their frames from.

#include <string>

#include "engine/node/DrawList.h"

namespace engine::testing {

inline DrawImage Quad(const std::string& path, Vector2 center, float side, Color tint = Color::White()) {
  DrawImage image;
  image.path = path;
  image.center = center;
  image.size = {side, side};
  image.tint = tint;
  return image;
}

}  // namespace engine::testing
