#pragma once
// Sound clips by resource path ("AudioClip/click" → AudioClip/click.wav),
// loaded on first use and kept. Clips are converted to the open audio
// device's format, so loading needs the device the audio layer opens.

#include <SDL_mixer.h>

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/resources/AssetPaths.h"
#include "engine/assets/SdlHandles.h"

namespace engine {

class Sounds {
 public:
  explicit Sounds(const AssetPaths& paths) : paths_(paths) {}

  bool Exists(const std::string& path) const;
  // The kept clip, or nullptr (logged once per path) when the file is
  // missing or unreadable or no audio device is open.
  Mix_Chunk* Load(const std::string& path);
  // Frees every clip; required before the audio device closes.
  void Clear() { clips_.clear(); }

 private:
  const AssetPaths& paths_;
  std::unordered_map<std::string, ChunkPtr> clips_;
  std::unordered_set<std::string> reported_;
};

}  // namespace engine
