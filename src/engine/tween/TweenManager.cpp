/*
 * Keeps a shared list of tweens and advances the top-level ones by a scaled delta each Step.
 * Killing only marks a tween inactive; Compact later erases it. Step, KillAll and KillById raise
 * depth_ while they run, so entries are erased only when the outermost call ends.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/tween/Tween.h"

namespace engine {

TweenManager& TweenManager::Instance() {
  static TweenManager manager;
  static const bool registered = [] {
    RegisterProcessReset("engine.tweens", [] { manager.Reset(); });
    return true;
  }();
  (void)registered;
  return manager;
}

void TweenManager::Register(std::shared_ptr<Tween> tween) {
  if (tween) tweens_.push_back(std::move(tween));
}

void TweenManager::Step(const GameClock& clock) { Step(clock.DeltaTime(), clock.UnscaledDeltaTime()); }

void TweenManager::Step(float deltaTime, float unscaledDeltaTime) {
  ++depth_;
  // Tweens created during this Step are appended and wait for the next one.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<Tween> tween = tweens_[i];  // a copy: the vector may grow meanwhile
    // Nested tweens are skipped because their sequence advances them; a second Advance here would
    // run them at double speed.
    if (!tween->active_ || tween->nested_) continue;
    if (tween->LinkExpired()) {
      tween->Kill(false);
      continue;
    }
    try {
      // timeScale_ applies to both deltas: at 0.5, a 0.02 s step advances even a tween that
      // ignores the clock's scale by 0.01 s.
      tween->Advance((tween->ignoreTimeScale_ ? unscaledDeltaTime : deltaTime) * timeScale_);
    } catch (const std::exception& e) {
      LogError("tween '" + tween->id_ + "' killed: a callback threw: " + e.what());
      tween->Kill(false);
    } catch (...) {
      LogError("tween '" + tween->id_ + "' killed: a callback threw an unknown exception");
      tween->Kill(false);
    }
  }
  --depth_;
  Compact();
}

void TweenManager::KillAll(bool complete) {
  ++depth_;
  // Completing a tween can run callbacks that register new ones, so the loop walks a copy; those
  // newcomers are not killed.
  auto snapshot = tweens_;
  for (auto& tween : snapshot)
    if (!tween->nested_) tween->Kill(complete);
  --depth_;
  Compact();
}

int TweenManager::KillById(std::string_view id, bool complete) {
  ++depth_;
  auto snapshot = tweens_;
  int killed = 0;
  for (auto& tween : snapshot) {
    // Tested per turn, so a tween already killed by an earlier one's callback is not counted.
    if (tween->nested_ || !tween->active_ || tween->id_ != id) continue;
    tween->Kill(complete);
    ++killed;
  }
  --depth_;
  Compact();
  return killed;
}

std::size_t TweenManager::Count() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->active_ && !t->nested_; }));
}

// NaN, infinity and negative scales become 0, which freezes tweens.
void TweenManager::SetTimeScale(float scale) { timeScale_ = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f; }

void TweenManager::Reset() {
  ++depth_;
  auto snapshot = std::move(tweens_);
  tweens_.clear();
  for (auto& tween : snapshot) tween->Kill(false);
  --depth_;
  timeScale_ = 1.0f;
  defaultEase_ = Ease::OutQuad;
}

void TweenManager::Compact() {
  if (depth_ != 0) return;
  std::erase_if(tweens_, [](const auto& t) { return !t->active_ || t->nested_; });
}

}  // namespace engine
