#pragma once
// Every scene of the game, registered by name on the scene tree.

#include <string>
#include <vector>

namespace engine {
class SceneTree;
}

// The scene the game opens on.
inline constexpr const char* kStartScene = "Splash";

void RegisterScenes(engine::SceneTree& tree);
std::vector<std::string> SceneNames();
