#pragma once
// Node helpers shared by the table's screen pieces.

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace hud_build {

inline constexpr engine::Color kCream = engine::Color::FromHex(0xFFF1CF);
inline constexpr engine::Color kGold = engine::Color::FromHex(0xFFD36B);
inline constexpr engine::Color kInk = engine::Color::FromHex(0x3A1606);

// A picture that lets the pointer through.
engine::Image& AddImage(engine::Node& parent, const std::string& name, const std::string& path,
                        engine::Vector2 position, engine::Vector2 size);
// A text that lets the pointer through.
engine::Text& AddText(engine::Node& parent, const std::string& name, const std::string& text,
                      engine::Vector2 position, engine::Vector2 size, float fontSize, engine::Color color);

}  // namespace hud_build
