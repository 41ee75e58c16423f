#pragma once
// A timed animation: a value tween made by To() or a Sequence of them.
// Tweens register with the TweenManager when created and start playing on
// its next Step (after their delay); the manager drops them once they have
// completed or were killed. Hold the TweenPtr to control one later; a
// finished tween's pointer stays valid and answers IsActive() == false.
//
//   To<float>([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.3f)
//       ->SetEase(Ease::OutSine)->SetLink(node.LifeToken())->OnComplete([&] { ShowButtons(); });
//
// Timing: the delay passes once, before the first loop; speed scales this
// tween's time; each loop lasts Duration(). A step that reaches the end sets
// the exact end value and fires OnComplete within that same step.
// Callbacks may create, kill or complete any tween, including this one.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

enum class LoopType {
  Restart,      // each loop starts again from the start value
  Yoyo,         // every second loop plays backwards
  Incremental,  // each loop continues from where the last one ended
};

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // --- Settings; each returns this tween for chaining.
  TweenPtr SetDelay(float seconds);
  TweenPtr SetEase(Ease ease);
  TweenPtr SetEase(AnimationCurve curve);  // the curve maps linear progress 0..1 to eased progress
  // count -1 loops forever; 0 counts as 1.
  TweenPtr SetLoops(int count, LoopType type = LoopType::Restart);
  TweenPtr SetSpeed(float speed);  // this tween's own time scale; negative counts as 0
  // The end value is added to the start value read when the tween starts.
  TweenPtr SetRelative(bool relative = true);
  // Killed without callbacks at the first step after the token expires;
  // nodes hand out such tokens so nothing animates a destroyed node.
  TweenPtr SetLink(std::weak_ptr<void> token);
  // True: advanced by real time, untouched by the clock's time scale.
  TweenPtr SetUpdate(bool ignoreTimeScale);
  TweenPtr SetId(std::string id);

  // --- Callbacks; each returns this tween for chaining.
  TweenPtr OnStart(Callback callback);         // once, when it first starts after its delay
  TweenPtr OnUpdate(Callback callback);        // after every step that moved it
  TweenPtr OnStepComplete(Callback callback);  // at the end of every loop
  TweenPtr OnComplete(Callback callback);      // once, at the end of the last loop

  // --- Control.
  // Stops the tween for good. With complete = true it first jumps to the end
  // (the end of the current loop for endless loops), firing the callbacks on
  // the way and OnComplete; otherwise no callback runs any more.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause() { playing_ = false; }
  void Play() { playing_ = true; }

  // --- State.
  bool IsActive() const { return active_; }
  bool IsPlaying() const { return active_ && playing_; }
  bool IsStarted() const { return started_; }
  // Seconds played after the delay, over all loops, in this tween's own time.
  float Elapsed() const { return static_cast<float>(position_); }
  // One loop, or all loops (infinity for endless ones).
  float Duration(bool includeLoops = false) const;
  float Delay() const { return delay_; }
  int Loops() const { return loops_; }
  LoopType Loop() const { return loopType_; }
  float Speed() const { return speed_; }
  bool IgnoresTimeScale() const { return ignoreTimeScale_; }
  int CompletedLoops() const;
  const std::string& Id() const { return id_; }
  // Inside a sequence: the sequence steps it, not the manager.
  bool IsNested() const { return nested_; }

 protected:
  Tween();

  // Called once, when the tween first starts: read start values here.
  virtual void Startup() {}
  // Shows progress `eased` (0 = start, 1 = end, beyond for overshoot) of loop `loop`.
  virtual void Render(std::int64_t loop, float eased, bool fireCallbacks) = 0;
  // Stops nested tweens too.
  virtual void OnKilled() {}
  virtual bool LinkExpired() const { return linked_ && link_.expired(); }

  bool Relative() const { return relative_; }
  double FullLength() const;

  float duration_ = 0.0f;  // one loop; set by the subclass

 private:
  friend class Sequence;
  friend class TweenManager;

  void Advance(float delta);
  // Moves to `position` seconds of loop time (after the delay), firing the
  // callbacks on the way if asked.
  void Goto(double position, bool fireCallbacks);
  void RenderAt(std::int64_t loop, double fraction, bool fireCallbacks);
  std::int64_t LoopsDone(double position) const;
  float EaseValue(float linear) const;

  float delay_ = 0.0f;
  double delayElapsed_ = 0.0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  float speed_ = 1.0f;
  Ease ease_;
  std::optional<AnimationCurve> curve_;
  bool relative_ = false;
  bool linked_ = false;
  std::weak_ptr<void> link_;
  bool ignoreTimeScale_ = false;
  std::string id_;

  Callback onStart_;
  Callback onUpdate_;
  Callback onStepComplete_;
  Callback onComplete_;

  double position_ = 0.0;
  bool started_ = false;
  bool completeFired_ = false;
  bool active_ = true;
  bool playing_ = true;
  bool nested_ = false;
};

}  // namespace engine
