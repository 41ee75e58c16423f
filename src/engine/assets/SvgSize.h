#pragma once
// The size an SVG document asks to be drawn at, read from its root element:
// width and height in pixels when both are given, else the viewBox size.

#include <optional>
#include <string_view>

#include "engine/base/Vector.h"

namespace engine {

std::optional<Vector2> SvgNaturalSize(std::string_view document);

}  // namespace engine
