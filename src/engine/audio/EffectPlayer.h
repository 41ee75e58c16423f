#pragma once
// A player with a channel of its own: playing a clip replaces the one it
// had, optionally looping. The audio service owns two: the effect player
// (a sound that may loop, such as a countdown tick) and the UI player (clicks).

#include <string>

namespace engine {

class Audio;

class EffectPlayer {
 public:
  EffectPlayer(Audio& audio, int channel) : audio_(audio), channel_(channel) {}
  EffectPlayer(const EffectPlayer&) = delete;
  EffectPlayer& operator=(const EffectPlayer&) = delete;

  // Stops what was playing and plays the clip; a missing clip (logged once
  // by the assets) leaves the player silent.
  void Play(const std::string& path, bool loop = false);
  void Stop();
  bool IsPlaying() const;

  // 0..1, applied to what plays now and to later plays.
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  int Channel() const { return channel_; }

 private:
  friend class Audio;
  void ApplyVolume() const;

  Audio& audio_;
  int channel_;
  float volume_ = 1.0f;
};

}  // namespace engine
