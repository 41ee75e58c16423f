/*
 * Gathers the sound requests of a step and, at Flush, plays the loudest that pass the pair and
 * clip timers. Request keeps one pending entry per pair; Flush sorts them, asks KindMayStart,
 * records each start in both maps and empties the list.
 */
#include "game/table/ContactSounds.h"

#include <algorithm>
#include <functional>

#include "game/TableSound.h"

namespace {

// Table time advances in fixed steps; compares allow for its rounding.
constexpr double kTimeSlack = 1e-6;

}  // namespace

void ContactSounds::Request(const char* clip, float volume, const engine::PhysicsListener* a,
                            const engine::PhysicsListener* b) {
  if (clip == nullptr || volume <= 0.0f) return;
  // Ordering the pointers makes (a, b) and (b, a) the same key; std::less is defined even for
  // unrelated pointers.
  if (std::less<const engine::PhysicsListener*>()(b, a)) std::swap(a, b);
  const Pair pair(a, b);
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

// With starts at 0, 0.03 and 0.06, an equally loud contact at 0.10 is refused as a fourth voice;
// at 0.15 the first has left the window and it may start. Volume 1.0 passes at any time if the
// recent starts were 0.5 or less.
bool ContactSounds::KindMayStart(const std::string& clip, float volume, double now) const {
  auto it = kindStarts_.find(clip);
  if (it == kindStarts_.end()) return true;
  int recent = 0;
  bool louderThanAll = true;
  for (const Start& start : it->second) {
    if (now - start.time >= kVoiceWindow - kTimeSlack) continue;
    ++recent;
    louderThanAll = louderThanAll && volume >= kLouder * start.volume;
  }
  if (recent == 0 || louderThanAll) return true;
  if (now - it->second.back().time < kKindInterval - kTimeSlack) return false;
  return recent < kVoicesPerKind;
}

void ContactSounds::Flush(double now) {
  if (!pending_.empty()) {
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const Pending& x, const Pending& y) { return x.volume > y.volume; });
    int played = 0;
    for (const Pending& p : pending_) {
      // Only sounds that start are counted, so a contact held back by a timer leaves its slot to a
      // quieter one.
      if (played == kMaxPerStep) break;
      auto it = lastPlayed_.find(p.pair);
      if (it != lastPlayed_.end() && now - it->second < kPairInterval - kTimeSlack) continue;
      const std::string clip(p.clip);
      if (!KindMayStart(clip, p.volume, now)) continue;
      lastPlayed_[p.pair] = now;
      kindStarts_[clip].push_back({now, p.volume});
      TableSound::Play(clip, p.volume);
      ++played;
    }
    pending_.clear();
  }
  // Timers that no longer decide anything are dropped so the maps stay small.
  std::erase_if(lastPlayed_, [now](const auto& entry) { return now - entry.second > 1.0; });
  for (auto& [clip, starts] : kindStarts_)
    std::erase_if(starts, [now](const Start& start) { return now - start.time > kVoiceWindow; });
}

void ContactSounds::Clear() {
  pending_.clear();
  lastPlayed_.clear();
  kindStarts_.clear();
}
