#pragma once
// The sounds of the shot input, played through the table's sound player.

class ShotSound {
 public:
  ShotSound() = delete;

  static constexpr const char* kVirtualCue = "virtualCue";  // a handle moves

  static void Play(const char* name, float volume = 1.0f);
};
