#pragma once
// What the two table scenes (the match and practice) share: the canvas
// they are built on, the table's settings popup behind the settings button
// and the back key, and the hooks the table screen calls out through.

#include <functional>

namespace engine {
class Node;
}

namespace table_scene {

// The popups' templates registered and the 1080 × 1920 "Canvas" under root.
engine::Node& CreateCanvas(engine::Node& root);
// The table's settings button opens the settings popup.
void InstallSettingsButton();
void ShowSettings();
// When the back key was pressed this frame: the open popups take it first,
// otherwise `onBack` runs. `sceneNode` is any node of the scene.
void RouteBackKey(engine::Node& sceneNode, const std::function<void()>& onBack);
// Clears the settings button's and the match end's hooks as the scene goes.
void ReleaseHooks();

}  // namespace table_scene
