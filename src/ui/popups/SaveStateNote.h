#pragma once
// What the exit question may promise about the player's data. A copy that
// saves nothing (another copy or tab holds the folder, or the browser
// refused its storage) must not claim it saved; in the browser the last
// change may still be on its way into storage when the player asks.

namespace save_state_note {

// The text key for the exit question's body: "ExitBody" once every change
// is stored, "ExitBodySaving" while one is still being stored,
// "ExitBodyNotSaved" when nothing of this visit is kept.
const char* ExitBodyKey();

}  // namespace save_state_note
