#pragma once
// A timeline of tweens, intervals and callbacks played as one tween: the
// opponent's shot playback, popup entrances, the chest drop. A tween added
// to a sequence leaves the manager and is driven by the sequence from then
// on; its delay becomes an offset on the timeline. Build the sequence
// before it first plays: once started, it is locked.
//
//   auto s = Sequence::Create();
//   s->Append(slide)->AppendInterval(0.2f)->Append(aim)->Join(power)->AppendCallback([&] { Strike(); });
//
// Callbacks and the callbacks of nested tweens fire when the timeline
// passes them moving forwards; rewinding (a Restart or Yoyo loop) resets
// values silently. A sequence eases linearly unless told otherwise.

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
 public:
  static SequencePtr Create();

  // Places the tween at the end of the timeline.
  SequencePtr Append(const TweenPtr& tween);
  // Places the tween where the last added tween or callback starts.
  SequencePtr Join(const TweenPtr& tween);
  SequencePtr Insert(float time, const TweenPtr& tween);
  SequencePtr AppendInterval(float seconds);
  // Moves everything already placed later by `seconds`.
  SequencePtr PrependInterval(float seconds);
  SequencePtr AppendCallback(Callback callback);
  SequencePtr InsertCallback(float time, Callback callback);

  Sequence();  // use Create(); public only for make_shared

 protected:
  void Startup() override;
  void Render(std::int64_t loop, float eased, bool fireCallbacks) override;
  void OnKilled() override;
  bool LinkExpired() const override;

 private:
  struct Item {
    double start = 0.0;
    double length = 0.0;
    TweenPtr tween;     // a tween item, or
    Callback callback;  // a callback item
    bool passed = false;  // callback items: fired in this pass of the timeline
  };

  SequencePtr Self();
  bool CanEdit(const char* operation) const;
  bool Adopt(const TweenPtr& tween, const char* operation);
  void Place(double start, const TweenPtr& tween);
  void Forward(double to, bool fireCallbacks);
  void Backward(double to);

  std::vector<Item> items_;
  double lastStart_ = 0.0;
  double rendered_ = 0.0;  // timeline position shown last
};

}  // namespace engine
