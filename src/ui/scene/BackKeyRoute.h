#pragma once
// Hands the back key to the scene manager once a frame, from the persistent
// root, whichever scene is loaded.

namespace engine {
class SceneTree;
}

namespace back_key_route {

// Installs the route on the tree's persistent root (once; a second call
// changes nothing).
void Install(engine::SceneTree& tree);

}  // namespace back_key_route
