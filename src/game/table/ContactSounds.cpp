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

bool ContactSounds::KindMayStart(const std::string& clip, double now) const {
  auto it = kindStarts_.find(clip);
  if (it == kindStarts_.end() || it->second.empty()) return true;
  const std::vector<double>& starts = it->second;
  if (now - starts.back() < kKindInterval - kTimeSlack) return false;
  const auto recent = std::count_if(starts.begin(), starts.end(),
                                    [now](double t) { return now - t < kVoiceWindow - kTimeSlack; });
  return recent < kVoicesPerKind;
}

void ContactSounds::Flush(double now) {
  if (!pending_.empty()) {
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const Pending& x, const Pending& y) { return x.volume > y.volume; });
    int played = 0;
    for (const Pending& p : pending_) {
      if (played == kMaxPerStep) break;
      auto it = lastPlayed_.find(p.pair);
      if (it != lastPlayed_.end() && now - it->second < kPairInterval - kTimeSlack) continue;
      const std::string clip(p.clip);
      if (!KindMayStart(clip, now)) continue;
      lastPlayed_[p.pair] = now;
      kindStarts_[clip].push_back(now);
      TableSound::Play(clip, p.volume);
      ++played;
    }
    pending_.clear();
  }
  // Timers that no longer decide anything are dropped so the maps stay small.
  std::erase_if(lastPlayed_, [now](const auto& entry) { return now - entry.second > 1.0; });
  for (auto& [clip, starts] : kindStarts_)
    std::erase_if(starts, [now](double t) { return now - t > kVoiceWindow; });
}

void ContactSounds::Clear() {
  pending_.clear();
  lastPlayed_.clear();
  kindStarts_.clear();
}
