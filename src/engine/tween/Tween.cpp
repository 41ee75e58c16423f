#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Frame times are floats summed into doubles: 3 × 0.1f falls short of 0.3f
// by a few 1e-9, and a tween must still end on that frame.
constexpr double kTimeSlack = 1e-6;
// A step that skips many loops of a short tween replays only the last ones.
constexpr std::int64_t kMaxReplayedLoops = 64;

}  // namespace

Tween::Tween() : ease_(TweenManager::Instance().DefaultEase()) {}

TweenPtr Tween::SetDelay(float seconds) {
  delay_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
  return shared_from_this();
}

TweenPtr Tween::SetEase(Ease ease) {
  ease_ = ease;
  curve_.reset();
  return shared_from_this();
}

TweenPtr Tween::SetEase(AnimationCurve curve) {
  curve_ = std::move(curve);
  return shared_from_this();
}

TweenPtr Tween::SetLoops(int count, LoopType type) {
  loops_ = count < 0 ? -1 : std::max(count, 1);
  loopType_ = type;
  return shared_from_this();
}

TweenPtr Tween::SetSpeed(float speed) {
  speed_ = std::isfinite(speed) && speed > 0.0f ? speed : 0.0f;
  return shared_from_this();
}

TweenPtr Tween::SetRelative(bool relative) {
  relative_ = relative;
  return shared_from_this();
}

TweenPtr Tween::SetLink(std::weak_ptr<void> token) {
  link_ = std::move(token);
  linked_ = true;
  return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool ignoreTimeScale) {
  ignoreTimeScale_ = ignoreTimeScale;
  return shared_from_this();
}

TweenPtr Tween::SetId(std::string id) {
  id_ = std::move(id);
  return shared_from_this();
}

TweenPtr Tween::OnStart(Callback callback) {
  onStart_ = std::move(callback);
  return shared_from_this();
}

TweenPtr Tween::OnUpdate(Callback callback) {
  onUpdate_ = std::move(callback);
  return shared_from_this();
}

TweenPtr Tween::OnStepComplete(Callback callback) {
  onStepComplete_ = std::move(callback);
  return shared_from_this();
}

TweenPtr Tween::OnComplete(Callback callback) {
  onComplete_ = std::move(callback);
  return shared_from_this();
}

float Tween::Duration(bool includeLoops) const {
  return includeLoops ? static_cast<float>(FullLength()) : duration_;
}

double Tween::FullLength() const {
  if (loops_ < 0) return duration_ > 0.0f ? std::numeric_limits<double>::infinity() : 0.0;
  return static_cast<double>(duration_) * loops_;
}

int Tween::CompletedLoops() const { return static_cast<int>(LoopsDone(position_)); }

std::int64_t Tween::LoopsDone(double position) const {
  if (duration_ <= 0.0f) return completeFired_ ? std::max(loops_, 1) : 0;
  auto done = static_cast<std::int64_t>(std::floor(position / duration_ + kTimeSlack));
  if (loops_ >= 0) done = std::min<std::int64_t>(done, loops_);
  return std::max<std::int64_t>(done, 0);
}

float Tween::EaseValue(float linear) const {
  return curve_ ? curve_->Evaluate(linear) : Evaluate(ease_, linear);
}

void Tween::Kill(bool complete) {
  if (!active_) return;
  if (complete) {
    // Keep a reference: OnComplete may drop the caller's last one.
    TweenPtr self = shared_from_this();
    const double full = FullLength();
    if (std::isfinite(full)) {
      Goto(full, true);
    } else {
      const std::int64_t loop = LoopsDone(position_);
      Goto(static_cast<double>(duration_) * static_cast<double>(loop + 1), true);
      // Goto has already rewound into the next loop; show the end of this one.
      if (active_) RenderAt(loop, 1.0, false);
      if (active_ && onComplete_) {
        completeFired_ = true;
        onComplete_();
      }
    }
  }
  if (!active_ && !complete) return;
  active_ = false;
  OnKilled();
}

void Tween::Advance(float delta) {
  if (!active_ || !playing_) return;
  double step = static_cast<double>(delta) * speed_;
  if (!(step > 0.0)) step = 0.0;
  if (delayElapsed_ + kTimeSlack < delay_) {
    delayElapsed_ += step;
    if (delayElapsed_ + kTimeSlack < delay_) return;
    step = std::max(0.0, delayElapsed_ - delay_);
    delayElapsed_ = delay_;
  }
  Goto(position_ + step, true);
}

void Tween::RenderAt(std::int64_t loop, double fraction, bool fireCallbacks) {
  float linear = static_cast<float>(fraction);
  if (loopType_ == LoopType::Yoyo && loop % 2 == 1) linear = 1.0f - linear;
  Render(loop, EaseValue(linear), fireCallbacks);
}

void Tween::Goto(double position, bool fireCallbacks) {
  if (!active_) return;
  TweenPtr self = shared_from_this();  // a callback may drop every other reference
  const double full = FullLength();
  if (!(position > 0.0)) position = 0.0;
  if (position + kTimeSlack >= full) position = full;
  const double old = position_;

  if (!started_) {
    started_ = true;
    Startup();
    if (fireCallbacks && onStart_) {
      onStart_();
      if (!active_) return;
    }
  }

  const bool reachesEnd = position >= full;
  const std::int64_t oldDone = LoopsDone(old);
  std::int64_t newDone;
  position_ = position;
  if (duration_ <= 0.0f) {
    // Nothing to play: a zero-length tween or sequence is over at once.
    newDone = reachesEnd && !completeFired_ ? std::max(loops_, 1) : oldDone;
    RenderAt(std::max(loops_, 1) - 1, 1.0, fireCallbacks);
    if (!active_) return;
    if (fireCallbacks && onStepComplete_) {
      for (std::int64_t k = oldDone; k < newDone; ++k) {
        onStepComplete_();
        if (!active_) return;
      }
    }
  } else {
    newDone = LoopsDone(position);
    if (newDone > oldDone) {
      // Each crossed loop plays out to its end and the next one rewinds, so
      // a sequence fires its callbacks once per loop.
      for (std::int64_t k = std::max(oldDone, newDone - kMaxReplayedLoops); k < newDone; ++k) {
        RenderAt(k, 1.0, fireCallbacks);
        if (!active_) return;
        if (fireCallbacks && onStepComplete_) {
          onStepComplete_();
          if (!active_) return;
        }
        if (loops_ < 0 || k + 1 < loops_) RenderAt(k + 1, 0.0, false);
      }
    }
    if (!reachesEnd) {
      const double inLoop = position - static_cast<double>(newDone) * duration_;
      RenderAt(newDone, std::clamp(inLoop / duration_, 0.0, 1.0), fireCallbacks);
    }
  }
  if (!reachesEnd) completeFired_ = false;
  if (!active_) return;

  if (fireCallbacks && onUpdate_) {
    onUpdate_();
    if (!active_) return;
  }
  if (reachesEnd && !completeFired_) {
    completeFired_ = true;
    // A nested tween stays alive: its sequence may loop and replay it.
    if (!nested_) active_ = false;
    if (fireCallbacks && onComplete_) onComplete_();
    if (!active_ && !nested_) OnKilled();
  }
}

}  // namespace engine
