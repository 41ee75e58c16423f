#pragma once
// Leaving the game from a screen. The app installs the handler that ends
// its main loop; the screens call Request. Without a handler (tests, tools)
// a request is only logged and remembered, so a test can see it was made.

#include <functional>

namespace QuitRequest {

void SetHandler(std::function<void()> handler);
void Request();
// Requests made since the start (or the last process reset).
int Count();

}  // namespace QuitRequest

namespace SceneFlow {

// Leaves the table for the home screen; until the game has a home scene,
// leaving the table leaves the game.
void GoHome();

}  // namespace SceneFlow
