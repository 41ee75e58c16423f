#pragma once
// The pieces every popup of ours is built from: the wooden panel with its
// title, and the lacquered buttons with a label. Sizes follow the art
// direction (buttons at least 96 units tall, button text 48, body 36).

#include <string>

#include "engine/base/Vector.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace popup_widgets {

// Grey is for a button that cannot do its work now (a declined rematch, a
// stake the coins do not reach): it reads as off at a glance, whatever
// colour it has when it can.
enum class ButtonStyle { Green, Red, Gold, Grey };

// The popup's own node under `parent`, sized `size`, with the panel picture
// and the title text ("Title") at the top; the popup component goes on it.
engine::Node& AddPanel(engine::Node& parent, const std::string& name, engine::Vector2 size, const std::string& title);
// A button node `name` with its picture and a label ("Label").
engine::Button& AddButton(engine::Node& parent, const std::string& name, const std::string& label,
                          engine::Vector2 position, engine::Vector2 size, ButtonStyle style);
// Gives a button made by AddButton the picture of another style.
void SetButtonStyle(engine::Button& button, ButtonStyle style);
// A body text, wrapped in its box.
engine::Text& AddBody(engine::Node& parent, const std::string& name, const std::string& text, engine::Vector2 position,
                      engine::Vector2 size, float fontSize = 36.0f);

}  // namespace popup_widgets
