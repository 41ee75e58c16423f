/*
 * Narrows SDL's driver list to those worth trying when no sound card is found, and hands it to SDL
 * as a hint. A driver named in the environment is left alone, and an empty result leaves the hint
 * untouched.
 */
#include "engine/app/AudioDriverChoice.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>

namespace engine {

std::vector<std::string> ReachableAudioDrivers(const std::vector<std::string>& compiledIn, bool alsaDevicePresent) {
  if (alsaDevicePresent) return {};
  std::vector<std::string> drivers;
  // sndio plays through ALSA on Linux and fails as loudly.
  for (const std::string& name : compiledIn)
    if (name != "alsa" && name != "sndio" && name != "disk" && name != "dummy") drivers.push_back(name);
  return drivers;
}

bool AlsaDevicePresent() {
  // The error_code overloads keep a missing or unreadable /dev/snd from throwing: ec is set, the
  // loop ends and the answer is false.
  std::error_code ec;
  for (std::filesystem::directory_iterator it("/dev/snd", ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().rfind("pcmC", 0) == 0) return true;
  return false;
}

void PreferReachableAudioDrivers() {
  const char* chosen = std::getenv("SDL_AUDIODRIVER");
  // A variable set to an empty string counts as no choice.
  if (chosen != nullptr && *chosen != '\0') return;
  std::vector<std::string> compiledIn;
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) compiledIn.emplace_back(SDL_GetAudioDriver(i));
  const std::vector<std::string> drivers = ReachableAudioDrivers(compiledIn, AlsaDevicePresent());
  if (drivers.empty()) return;
  std::string list;
  for (const std::string& name : drivers) list += (list.empty() ? "" : ",") + name;
  // SDL tries a comma-separated list in order.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, list.c_str());
}

}  // namespace engine
