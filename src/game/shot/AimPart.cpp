/*
 * Builds one child node with its image and returns the image by reference; callers reach the node
 * through it to position or resize it later.
 */
#include "game/shot/AimPart.h"

#include "engine/node/Image.h"
#include "engine/node/Node.h"

engine::Image& AddAimPart(engine::Node& parent, const char* name, const char* picture, engine::Vector2 size,
                          engine::Vector2 pivot, engine::Color color) {
  engine::Node& node = parent.AddChild(name);
  node.SetSize(size);
  node.SetPivot(pivot);
  engine::Image& image = node.AddComponent<engine::Image>(picture);
  image.SetColor(color);
  image.SetRaycastTarget(false);
  return image;
}
