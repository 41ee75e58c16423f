#pragma once
// The screens' sounds ("popup", "click", ...) by name. The app installs the
// player (its audio device); until then, and in tests that install none,
// playing does nothing.

#include <functional>
#include <string>

namespace UiSound {

using Player = std::function<void(const std::string& name)>;

void SetPlayer(Player player);
void Play(const std::string& name);

}  // namespace UiSound
