#pragma once
// The bar over every home page: the player's avatar in its frame (opens the
// profile), name and level, the coin and gem balances, and the settings
// button.

namespace engine {
class Node;
}

namespace top_bar {

inline constexpr float kY = 850.0f;

engine::Node& Build(engine::Node& canvas);

}  // namespace top_bar
