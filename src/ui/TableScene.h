#pragma once
// What the two table scenes (the match and practice) share: the canvas
// they are built on, the table's settings popup behind the settings button
// and the back key, and the hooks the table screen calls out through.

#include <functional>

#include "ui/coach/CoachHint.h"

namespace engine {
class Node;
}
class PopupManager;

namespace table_scene {

// Where the coach's hint button and its line sit: at the right end of the
// mover's slider, the line between its baseline and the pieces (clear of
// its bubble).
inline constexpr CoachHint::Places kHintPlaces{{488.0f, -610.0f}, {0.0f, -235.0f}, {488.0f, 530.0f}, {0.0f, 152.0f}};
// The match has one slider, the player's: the lamp stays beside it.
inline constexpr CoachHint::Places kMatchHintPlaces{{488.0f, -610.0f}, {0.0f, -235.0f}, {488.0f, -610.0f}, {0.0f, -235.0f}};

// The popups' templates registered and the 1080 × 1920 "Canvas" under root.
engine::Node& CreateCanvas(engine::Node& root);
// The table's settings button opens the settings popup.
void InstallSettingsButton();
void ShowSettings();
// Clears the settings button's and the match end's hooks as the scene goes,
// and lets the game clock run again.
void ReleaseHooks();

// While any popup of the scene is open over the table, the table's game time
// stands still: the game clock's scale is 0, so the turn countdown, the
// opponent's playback, the pieces and every routine of the table wait, and
// closing the last popup goes on from the same instant. Popups themselves
// move in real time. Installed by the table scenes on their popup manager.
void PauseWhilePopupsOpen(PopupManager& popups);
bool TablePaused();

}  // namespace table_scene
