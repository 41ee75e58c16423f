#pragma once
// The table's sounds, by clip name ("puck2puck", "goal", ...) and volume
// 0..1. The logic folders never reach the audio device: the game installs
// a player at start-up; until then (tests, carrom-sim) playing is a no-op.

#include <functional>
#include <string>

class TableSound {
 public:
  using Player = std::function<void(const std::string& name, float volume)>;

  TableSound() = delete;

  static void Play(const std::string& name, float volume = 1.0f);
  // Replaces the player; an empty one silences the table.
  static void SetPlayer(Player player);

  // The volume of a contact sound for the closing speed of the two bodies
  // (board units per second); 0 means too soft to be heard.
  static float ContactVolume(float impactSpeed);
  // The pocket sound for the speed of the piece as it drops.
  static float GoalVolume(float speed);
};
