#include "ui/chests/PopupPlacement.h"

#include <algorithm>

#include "engine/node/Node.h"

namespace popup_placement {

Placement Above(const engine::Node& tile, const engine::Node& parent, float panelWidth, float gap) {
  const engine::Rect rect = tile.LocalRect();
  const engine::Vector2 topMiddle = tile.LocalToCanvas({rect.x + rect.w * 0.5f, rect.y + rect.h});
  // The popup parent fills the screen around its middle, so its own space
  // tells the sides of the screen apart.
  const engine::Vector2 top = parent.CanvasToLocal(topMiddle);
  const engine::Vector2 tip{top.x, top.y + gap};
  Placement placement;
  if (tip.x > kSideThreshold) {
    placement.pivotX = 0.82f;
    placement.variant = 2;
  } else if (tip.x < -kSideThreshold) {
    placement.pivotX = 0.18f;
    placement.variant = 0;
  }
  placement.panelX = (0.5f - placement.pivotX) * panelWidth;
  // Keep the whole panel on screen; the pointer then stands a little off
  // the tile's middle but still over the tile.
  const float half = panelWidth * 0.5f;
  const float limit = kScreenHalfWidth - kScreenMargin;
  const float centre = std::clamp(tip.x + placement.panelX, -limit + half, limit - half);
  placement.panelX = centre - tip.x;
  placement.anchor = tip;
  return placement;
}

}  // namespace popup_placement
