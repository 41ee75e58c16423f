#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kOneShotGroup = 1;
constexpr int kUiGroup = 2;

}  // namespace

Audio::Audio(Assets& assets, int oneShotChannels, bool openDevice)
    : assets_(assets),
      oneShotChannels_(std::max(1, oneShotChannels)),
      effect_(*this, kEffectChannel),
      ui_(*this, kUiChannel) {
  if (!openDevice) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning(std::string("Sound is off: no audio system (") + SDL_GetError() + ")");
    return;
  }
  // Float samples: the channels' sum may pass full scale on its way to the
  // limiter without being clipped. SDL converts to whatever the device
  // takes; rate and channel count may follow the device.
  if (Mix_OpenAudioDevice(44100, AUDIO_F32SYS, 2, 1024, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
    LogWarning(std::string("Sound is off: no audio device opened (") + Mix_GetError() + ")");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  available_ = true;
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) != 0 && format == AUDIO_F32SYS) {
    limiter_ = std::make_unique<PeakLimiter>(rate, channels);
    Mix_SetPostMix(&Audio::LimitMix, this);
  } else {
    LogWarning("Sound plays without its limiter: the mixer did not take float samples");
  }
  int total = kFirstOneShotChannel + oneShotChannels_;
  Mix_AllocateChannels(total);
  // Reserved channels are never picked by "any free channel" plays, which
  // guards the two players even against code that plays on channel -1.
  Mix_ReserveChannels(kFirstOneShotChannel);
  Mix_GroupChannel(kUiChannel, kUiGroup);
  Mix_GroupChannels(kFirstOneShotChannel, total - 1, kOneShotGroup);
  playVolumes_.assign(static_cast<std::size_t>(total), 1.0f);
  for (int channel = 0; channel < total; ++channel) SetChannelVolume(channel, 1.0f);
}

Audio::~Audio() {
  if (!available_) return;
  Mix_HaltChannel(-1);
  Mix_SetPostMix(nullptr, nullptr);
  assets_.SoundLibrary().Clear();  // clips must go before the device closes
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::LimitMix(void* self, unsigned char* stream, int bytes) {
  auto* audio = static_cast<Audio*>(self);
  if (audio->limiter_ == nullptr || bytes <= 0) return;
  audio->limiter_->Process(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
}

void Audio::SetChannelVolume(int channel, float volume) {
  volume = std::clamp(volume, 0.0f, 1.0f);
  if (channel >= 0 && channel < static_cast<int>(playVolumes_.size())) playVolumes_[channel] = volume;
  if (!available_) return;
  Mix_Volume(channel, static_cast<int>(std::lround(volume * volume_ * MIX_MAX_VOLUME)));
}

void Audio::PlayOneShot(const std::string& path, float volume) {
  if (!CanPlay()) return;
  Mix_Chunk* clip = Clip(path);
  if (clip == nullptr) return;
  int channel = Mix_GroupAvailable(kOneShotGroup);
  if (channel < 0) {
    // All busy: the oldest one-shot has had most of its say.
    channel = Mix_GroupOldest(kOneShotGroup);
    Mix_HaltChannel(channel);
  }
  SetChannelVolume(channel, volume);
  if (Mix_PlayChannel(channel, clip, 0) < 0) LogWarning("Cannot play \"" + path + "\": " + Mix_GetError());
}

int Audio::PlayingOneShots() const {
  if (!available_) return 0;
  int playing = 0;
  for (int channel = kFirstOneShotChannel; channel < kFirstOneShotChannel + oneShotChannels_; ++channel) {
    playing += Mix_Playing(channel) != 0 ? 1 : 0;
  }
  return playing;
}

void Audio::SetMuted(bool muted) {
  muted_ = muted;
  if (muted_ && available_) Mix_HaltChannel(-1);
}

void Audio::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  for (int channel = 0; channel < static_cast<int>(playVolumes_.size()); ++channel) {
    SetChannelVolume(channel, playVolumes_[channel]);
  }
}

}  // namespace engine
