#pragma once
// Where a popup that points at a tile of the slot row stands: its tip just
// above the tile, its panel to the side the tile lies on (so the panel
// stays on screen), and which of the three pointer pictures matches.

#include "engine/base/Vector.h"

namespace engine {
class Node;
}

namespace popup_placement {

struct Placement {
  engine::Vector2 anchor;  // the pointer's tip, in the popup parent's space
  float panelX = 0.0f;     // the panel's centre from the tip
  float pivotX = 0.5f;     // 0.18, 0.5 or 0.82: the pointer's place along the panel
  int variant = 1;         // 0 pointer left, 1 middle, 2 right
};

// A tile whose centre lies more than this right (left) of the screen's
// middle gets the right (left) pointer (`parent` is centred on the screen).
inline constexpr float kSideThreshold = 100.0f;
inline constexpr float kScreenHalfWidth = 540.0f;
inline constexpr float kScreenMargin = 12.0f;

// `gap` above the top edge of `tile`, for a panel `panelWidth` wide placed
// under `parent`.
Placement Above(const engine::Node& tile, const engine::Node& parent, float panelWidth, float gap);

}  // namespace popup_placement
