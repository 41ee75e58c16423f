#pragma once
// One tile of the profile's avatar or frame list: the picture on its tile,
// the selection outline (the tile tapped last), the in-use tick, and for a
// picture not owned the locked shade with its price tag.

#include <string>

#include "engine/base/Vector.h"
#include "engine/node/Component.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

class ProfileItem : public engine::Component {
 public:
  static constexpr float kSize = 170.0f;

  int index = 0;
  engine::Button* btn = nullptr;
  engine::Image* img = nullptr;
  engine::Node* frame = nullptr;  // the selection outline
  engine::Node* tick = nullptr;
  engine::Node* mask = nullptr;
  engine::Node* price = nullptr;
  bool unlock = false;

  // Stores the index and loads its picture.
  void OnAwake(int itemIndex);
  void Init(bool owned) { InitUnlock(owned); }
  // Owned, or locked with its shade and price.
  void InitUnlock(bool owned);
  ProfileItem* Select();
  void Cancel();
  // Marks the item in use (outline and tick) or not.
  ProfileItem* Use(bool inUse);
  std::string GetSprite() const;

 protected:
  // "Sprites/Avatar/" or "Sprites/Frame/".
  virtual const char* Folder() const = 0;
  // Builds the tile under `parent`, its picture `pictureSize` across.
  template <class Item>
  static Item& BuildTile(engine::Node& parent, int itemIndex, engine::Vector2 position, float pictureSize);
};

class AvatarItem : public ProfileItem {
 public:
  static AvatarItem& Build(engine::Node& parent, int itemIndex, engine::Vector2 position);

 protected:
  const char* Folder() const override { return "Sprites/Avatar/"; }
};

class FrameItem : public ProfileItem {
 public:
  static FrameItem& Build(engine::Node& parent, int itemIndex, engine::Vector2 position);

 protected:
  const char* Folder() const override { return "Sprites/Frame/"; }
};
