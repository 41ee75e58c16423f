#pragma once
// Which of SDL's sound drivers to try. Without a sound card, ALSA's library
// prints a screenful of its own errors on stderr before it fails; when the
// player has not chosen a driver (SDL_AUDIODRIVER) and the machine has no
// ALSA playback device, only the other drivers (the sound servers) are
// tried, so the only line the player sees is our own "Sound is off".

#include <string>
#include <vector>

namespace engine {

// The drivers to try, from SDL's compiled-in list in SDL's order: when
// there is no ALSA device, all of them but "alsa" and "sndio" (which plays
// through ALSA), and never the "disk" and "dummy" drivers that only a
// caller asks for. Empty: leave SDL's choice.
std::vector<std::string> ReachableAudioDrivers(const std::vector<std::string>& compiledIn, bool alsaDevicePresent);

// True when /dev/snd holds a PCM device.
bool AlsaDevicePresent();

// Sets SDL's driver hint from the two above unless the environment already
// names a driver. Call before the audio subsystem starts.
void PreferReachableAudioDrivers();

}  // namespace engine
