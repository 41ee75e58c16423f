#pragma once
// The process-wide switch that stops every write to the player's files.
// A second copy of the game on a data folder that another copy holds runs
// with it on: both copies writing the same files would undo each other's
// saves, so this one keeps its changes in memory only.
//
// Everything that writes into the data folder (preferences, the save file,
// setting an unreadable file aside) asks here first.

#include <string>

namespace engine {

bool DataReadOnly();
// Why writes are stopped, for messages ("" while they are not).
const std::string& DataReadOnlyReason();
// Stops writes for the rest of the process (engine::ResetProcessState()
// turns them back on, for tests).
void SetDataReadOnly(std::string reason);

}  // namespace engine
