#include "ui/prefabs/FlyWidgets.h"

#include <string>

#include "engine/node/Image.h"
#include "engine/node/Node.h"

namespace fly_widgets {

namespace {

engine::Node& Build(engine::Node& parent, const char* name, const char* picture) {
  engine::Node& node = parent.AddChild(name);
  node.SetSize({kSize, kSize});
  engine::Image& image = node.AddComponent<engine::Image>(std::string(picture));
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  node.SetBlocksRaycasts(false);
  return node;
}

}  // namespace

engine::Node& BuildFlyCoin(engine::Node& parent) { return Build(parent, "FlyCoin", "Sprites/Coin"); }

engine::Node& BuildFlyGem(engine::Node& parent) { return Build(parent, "FlyGem", "Sprites/Gem"); }

}  // namespace fly_widgets
