/*
 * Keeps one process-wide player, created on first use together with a reset hook that empties it,
 * so after a process reset Play is silent until SetPlayer runs again.
 */
#include "ui/popup/UiSound.h"

#include <utility>

#include "engine/base/ProcessReset.h"

namespace {

UiSound::Player& CurrentPlayer() {
  static UiSound::Player player;
  static const bool registered = [] {
    engine::RegisterProcessReset("ui.UiSound", [] { CurrentPlayer() = nullptr; });
    return true;
  }();
  (void)registered;
  return player;
}

}  // namespace

namespace UiSound {

void SetPlayer(Player player) { CurrentPlayer() = std::move(player); }

void Play(const std::string& name) {
  if (const Player& player = CurrentPlayer()) player(name);
}

}  // namespace UiSound
