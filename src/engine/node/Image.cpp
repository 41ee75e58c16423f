/*
 * Turns a picture component into a DrawImage command, converting its node's rectangle from the
 * tree's frame to the canvas. One installed size source, shared by all images, supplies the
 * natural sizes used for proportional fitting and for resizing the node.
 */
#include "engine/node/Image.h"

#include <algorithm>

#include "engine/node/Node.h"

namespace engine {
namespace {
ImageSizeSource* gSizeSource = nullptr;
}  // namespace

void SetImageSizeSource(ImageSizeSource* source) { gSizeSource = source; }
ImageSizeSource* CurrentImageSizeSource() { return gSizeSource; }

bool Image::SetNativeSize() {
  if (gSizeSource == nullptr || path_.empty()) return false;
  auto size = gSizeSource->NativeSize(path_);
  if (!size) return false;
  GetNode().SetSize(*size);
  return true;
}

void Image::AppendDrawCommands(const DrawContext& context, DrawList& list) const {
  const Node& node = GetNode();
  Rect rect = node.LocalRect();
  Vector2 size{rect.w, rect.h};
  if (preserveAspect_ && gSizeSource != nullptr && !path_.empty()) {
    if (auto native = gSizeSource->NativeSize(path_); native && native->x > 0.0f && native->y > 0.0f) {
      // The smaller ratio keeps both sides inside the rectangle: a 200 × 100 picture in a 100 ×
      // 100 rectangle gets min(0.5, 1) = 0.5 and is drawn 100 × 50.
      float fit = std::min(rect.w / native->x, rect.h / native->y);
      size = {native->x * fit, native->y * fit};
    }
  }
  // The pivot need not be the middle: with pivot (0, 0) and size 100 × 40 the centre is (50, 20)
  // in the node's frame.
  Vector2 centre{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
  Vector2 scale = context.world.Scale();
  DrawImage draw;
  draw.path = path_;
  draw.center = CanvasFromWorld(context.world.Apply(centre));
  draw.size = {size.x * scale.x, size.y * scale.y};
  // y up in the tree, y down on the canvas: counter-clockwise here is
  // clockwise-negative there.
  draw.rotation = -context.world.RotationDegrees();
  draw.tint = DrawColor(context);
  // A mirrored frame (one negative scale) shows as a horizontal flip.
  draw.flipX = flipX_ != (context.world.Determinant() < 0.0f);
  draw.flipY = flipY_;
  draw.fill = fill_;
  draw.fillAmount = fillAmount_;
  draw.fillClockwise = fillClockwise_;
  draw.fillFromEnd = fillFromEnd_;
  draw.clip = context.clip;
  list.commands.emplace_back(std::move(draw));
}

}  // namespace engine
