/*
 * Keeps one process-wide quitting flag in a function-local static; its first use also registers
 * the process reset that sets it back to false.
 */
#include "core/ComponentSingleton.h"

namespace {

bool& Quitting() {
  static bool quitting = false;
  static const bool registered = [] {
    engine::RegisterProcessReset("core.applicationquitting", [] { quitting = false; });
    return true;
  }();
  (void)registered;
  return quitting;
}

}  // namespace

bool ComponentSingletonState::ApplicationIsQuitting() { return Quitting(); }

void ComponentSingletonState::OnApplicationQuit() { Quitting() = true; }
