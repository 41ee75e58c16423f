#include "game/table/ContactSounds.h"

#include <algorithm>
#include <functional>

#include "game/TableSound.h"

void ContactSounds::Request(const char* clip, float volume, const void* a, const void* b) {
  if (clip == nullptr || volume <= 0.0f) return;
  if (std::less<const void*>()(b, a)) std::swap(a, b);
  const auto pair = std::make_pair(a, b);
  // Both bodies of a touch report it: keep the louder report of the pair.
  for (Pending& p : pending_) {
    if (p.pair != pair) continue;
    if (volume > p.volume) {
      p.volume = volume;
      p.clip = clip;
    }
    return;
  }
  pending_.push_back({clip, volume, pair});
}

void ContactSounds::Flush(double now) {
  if (pending_.empty()) return;
  std::stable_sort(pending_.begin(), pending_.end(),
                   [](const Pending& x, const Pending& y) { return x.volume > y.volume; });
  int played = 0;
  for (const Pending& p : pending_) {
    if (played == kMaxPerStep) break;
    auto it = lastPlayed_.find(p.pair);
    if (it != lastPlayed_.end() && now - it->second < kPairInterval) continue;
    lastPlayed_[p.pair] = now;
    TableSound::Play(p.clip, p.volume);
    ++played;
  }
  pending_.clear();
  // Pairs that have been quiet for a while are dropped so the map stays small.
  std::erase_if(lastPlayed_, [now](const auto& entry) { return now - entry.second > 1.0; });
}

void ContactSounds::Clear() {
  pending_.clear();
  lastPlayed_.clear();
}
