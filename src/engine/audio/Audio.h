#pragma once
// Sound output on SDL2_mixer: overlapping one-shots, an effect player that
// may loop and a UI player, under one mute switch (the player's sound
// setting) and one master volume. Clips come from the Assets, which must
// outlive this object. One instance per process: the mixer is global.
//
// When no audio device opens (no sound card, a broken driver) everything
// here becomes a silent no-op after a single log line, so the game runs on.
//
// Channels are fixed: 0 is the effect player, 1 the UI player and the rest
// belong to one-shots, so a burst of one-shots steals only the oldest
// one-shot and never cuts the looping effect or a click.
//
// The mix is summed in floating point and goes through a peak limiter
// before it reaches the device, so any pile-up of sounds (a break's clacks)
// is loud but never clips; sounds on their own keep their level.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/EffectPlayer.h"
#include "engine/audio/PeakLimiter.h"

namespace engine {

class Audio {
 public:
  static constexpr int kEffectChannel = 0;
  static constexpr int kUiChannel = 1;
  static constexpr int kFirstOneShotChannel = 2;
  static constexpr int kDefaultOneShotChannels = 12;

  // openDevice false: no device is opened and everything stays silent (a
  // headless run that was not asked for sound).
  explicit Audio(Assets& assets, int oneShotChannels = kDefaultOneShotChannels, bool openDevice = true);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // False when no device opened; every call then does nothing.
  bool Available() const { return available_; }

  // Plays the clip once at volume 0..1, overlapping earlier one-shots.
  void PlayOneShot(const std::string& path, float volume = 1.0f);
  int PlayingOneShots() const;
  int OneShotChannels() const { return oneShotChannels_; }

  EffectPlayer& Effect() { return effect_; }
  EffectPlayer& Ui() { return ui_; }

  // Muting stops everything that plays, and plays are ignored until unmuted.
  void SetMuted(bool muted);
  bool Muted() const { return muted_; }
  // Master volume 0..1, multiplied with every play's own volume.
  void SetVolume(float volume);
  float Volume() const { return volume_; }

 private:
  friend class EffectPlayer;
  bool CanPlay() const { return available_ && !muted_; }
  void SetChannelVolume(int channel, float volume);
  Mix_Chunk* Clip(const std::string& path) { return assets_.LoadSound(path); }
  static void LimitMix(void* self, unsigned char* stream, int bytes);

  Assets& assets_;
  int oneShotChannels_;
  bool available_ = false;
  bool muted_ = false;
  float volume_ = 1.0f;
  std::vector<float> playVolumes_;  // per channel, so a master change reaches what plays
  std::unique_ptr<PeakLimiter> limiter_;  // runs on the audio thread only
  EffectPlayer effect_;
  EffectPlayer ui_;
};

}  // namespace engine
