#pragma once
// Process-wide state (clocks, the random source, the event registry, the
// shared records of the game) registers a reset here, so a test can put the
// whole process back to its start values with one call.

#include <functional>
#include <string>

namespace engine {

// Registers (or replaces) the reset of one piece of process-wide state.
void RegisterProcessReset(const std::string& name, std::function<void()> reset);

// Runs every registered reset, in registration order.
void ResetProcessState();

}  // namespace engine
