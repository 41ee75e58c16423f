#pragma once
// One side's portrait on the result screen: plate, avatar in its frame,
// name, level, the winner's badge and a speech bubble for the rematch talk.

#include <string>

#include "engine/base/Vector.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

struct ClearPortrait {
  engine::Node* root = nullptr;
  engine::Text* nameText = nullptr;
  engine::Image* iconImg = nullptr;
  engine::Image* frameImg = nullptr;
  engine::Text* levelText = nullptr;
  engine::Node* win = nullptr;     // the winner's badge
  engine::Node* dialog = nullptr;  // the speech bubble
  engine::Text* dialogText = nullptr;

  // The bubble hangs below the plate; `bubbleLeft` moves it a little to the
  // left (the opponent's, on the right of the screen) instead of the right.
  static ClearPortrait Build(engine::Node& parent, const std::string& name, engine::Vector2 position,
                             bool bubbleLeft);
  void Set(const std::string& name, const std::string& avatar, const std::string& frame, int level, bool winner);
  void Say(const std::string& text);
};
