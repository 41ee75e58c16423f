/*
 * Plays clips on one fixed mixer channel, taking the clip, the mute and device checks and the
 * channel's final volume from the audio service.
 */
#include "engine/audio/EffectPlayer.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"

namespace engine {

void EffectPlayer::Play(const std::string& path, bool loop) {
  if (!audio_.CanPlay()) return;
  Stop();
  Mix_Chunk* clip = audio_.Clip(path);
  if (clip == nullptr) return;
  // Applied before the start, so the clip does not begin at an older level.
  ApplyVolume();
  // -1 repeats until halted, 0 plays once.
  if (Mix_PlayChannel(channel_, clip, loop ? -1 : 0) < 0) {
    LogWarning("Cannot play \"" + path + "\": " + Mix_GetError());
  }
}

void EffectPlayer::Stop() {
  if (audio_.Available()) Mix_HaltChannel(channel_);
}

bool EffectPlayer::IsPlaying() const { return audio_.Available() && Mix_Playing(channel_) != 0; }

void EffectPlayer::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void EffectPlayer::ApplyVolume() const { audio_.SetChannelVolume(channel_, volume_); }

}  // namespace engine
