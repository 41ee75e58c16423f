#pragma once
// The flying coin and gem of the reward animations ("Prefabs/Game/FlyCoin",
// "Prefabs/Game/FlyGem"): one picture each, letting the pointer through.

namespace engine {
class Node;
}

namespace fly_widgets {

inline constexpr float kSize = 84.0f;

engine::Node& BuildFlyCoin(engine::Node& parent);
engine::Node& BuildFlyGem(engine::Node& parent);

}  // namespace fly_widgets
