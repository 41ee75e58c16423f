#pragma once
// The player left the game (the exit question's Exit). On the desktop the
// process ends right after and the window goes with it; a browser's page
// stays, so it is told, and shows that the game has closed instead of a
// frozen last frame.

namespace engine {

void ReportAppClosed();

}  // namespace engine
