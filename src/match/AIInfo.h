#pragma once
// The opponent's portrait and name. Each time it becomes visible it shows
// the opponent of the coming match (AI::avatar, AI::frame, AI::name), so a
// screen built before matching still shows whoever was matched last. An
// opponent without a portrait or frame keeps the pictures already there.

#include "engine/node/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class AIInfo : public engine::Component {
 public:
  engine::Image* avatar = nullptr;
  engine::Image* frame = nullptr;
  engine::Text* name = nullptr;

  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
};
