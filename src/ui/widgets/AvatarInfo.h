#pragma once
// The player's avatar in its frame, wherever it shows (the home top bar,
// the matching screen, the result screen, the table): it reads the saved
// choice when enabled and on every "AvatarChange" and "FrameChange", so a
// change in the profile shows everywhere at once.

#include "engine/base/Vector.h"
#include "engine/node/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

class AvatarInfo : public engine::Component {
 public:
  // Puts the component on `holder`, showing in `avatarImage` and `frameImage`.
  static AvatarInfo& Attach(engine::Node& holder, engine::Image& avatarImage, engine::Image& frameImage);

  engine::Image* avatar = nullptr;
  engine::Image* frame = nullptr;

  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
