#pragma once
// The player's name wherever it shows: read when enabled and on every
// "UserInfoChange", so a rename shows everywhere at once.

#include "engine/node/Component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class NameInfo : public engine::Component {
 public:
  static NameInfo& Attach(engine::Node& holder, engine::Text& nameText);

  engine::Text* text = nullptr;

  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
