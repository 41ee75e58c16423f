/*
 * Finds, decodes and keeps sound clips by path. Load lends out a pointer to a clip the map owns,
 * so it must not be freed or used after Clear.
 */
#include "engine/assets/Sounds.h"

#include "engine/base/Log.h"

namespace engine {

bool Sounds::Exists(const std::string& path) const { return paths_.Find(path, {".wav", ".ogg"}).has_value(); }

Mix_Chunk* Sounds::Load(const std::string& path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second.get();
  auto report = [&](const std::string& reason) {
    // Only the path is remembered, so a later failure for another reason is not logged.
    if (reported_.insert(path).second) LogWarning("Sound \"" + path + "\" is silent: " + reason);
  };
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
    // Not cached: the clip loads once a device opens.
    report("no audio device is open");
    return nullptr;
  }
  auto file = paths_.Find(path, {".wav", ".ogg"});
  if (!file) {
    report("no .wav or .ogg file at " + paths_.FullPath(path));
    clips_[path] = nullptr;
    return nullptr;
  }
  ChunkPtr chunk(Mix_LoadWAV(file->c_str()));
  if (!chunk) report("cannot decode " + *file + ": " + Mix_GetError());
  Mix_Chunk* raw = chunk.get();
  // A failed decode is stored as null, so the file is not tried again until Clear.
  clips_[path] = std::move(chunk);
  return raw;
}

}  // namespace engine
