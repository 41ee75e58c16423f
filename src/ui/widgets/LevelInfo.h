#pragma once
// The player's level on the meta screens: the level number, the experience
// as "{0}/{1}" of what the level needs, and a filled bar. It shows the
// saved values whenever it is enabled and on every "UserInfoChange".

#include "engine/base/Vector.h"
#include "engine/node/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class LevelInfo : public engine::Component {
 public:
  static constexpr const char* kUserInfoChange = "UserInfoChange";

  // A badge with the number, the bar and the experience under `parent`.
  static LevelInfo& Build(engine::Node& parent, engine::Vector2 position);

  engine::Text* level = nullptr;
  engine::Text* exp = nullptr;
  engine::Image* expBar = nullptr;

  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
