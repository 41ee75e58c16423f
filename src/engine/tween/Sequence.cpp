/*
 * Lays tweens, gaps and callbacks out on one timeline and plays them from a single position. While
 * it is being built, each addition is checked, given a start time and allowed to lengthen
 * duration_; Startup then sorts the items by start. From there the base tween calls Render with
 * eased progress, which becomes a timeline position and goes to Forward or Backward, depending on
 * the position shown last. Nested tweens are moved to their local position, and killing the
 * sequence also ends them.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

double NonNegative(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0; }

// The timeline position comes from float progress times the length, so an
// item exactly on a frame's time may look a few 1e-8 s away.
constexpr double kTimeSlack = 1e-5;

}  // namespace

Sequence::Sequence() = default;

SequencePtr Sequence::Create() {
  auto sequence = std::make_shared<Sequence>();
  // The base constructor takes the manager's default ease, which could distort the spacing of the
  // whole timeline.
  sequence->SetEase(Ease::Linear);
  TweenManager::Instance().Register(sequence);
  return sequence;
}

SequencePtr Sequence::Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

bool Sequence::CanEdit(const char* operation) const {
  if (!IsStarted() && IsActive()) return true;
  LogError(std::string("Sequence::") + operation + ": the sequence has already started or was killed; build it first");
  return false;
}

bool Sequence::Adopt(const TweenPtr& tween, const char* operation) {
  if (!CanEdit(operation)) return false;
  if (!tween) {
    LogError(std::string("Sequence::") + operation + ": no tween given");
    return false;
  }
  if (tween.get() == this || tween->IsNested() || tween->IsStarted() || !tween->IsActive()) {
    LogError(std::string("Sequence::") + operation +
             ": the tween is this sequence, already in a sequence, started or killed; add fresh tweens only");
    return false;
  }
  // An endless tween with a positive duration has infinite length, so nothing could be placed
  // after it.
  if (tween->Loops() < 0) {
    LogWarning(std::string("Sequence::") + operation + ": endless loops inside a sequence play once");
    tween->SetLoops(1, tween->Loop());
  }
  // A nested tween stays active when it reaches its end, so a later loop of the sequence can
  // replay it.
  tween->nested_ = true;
  return true;
}

// The length covers all loops. A tween of 1 s with two loops and a delay of 0.5 s, placed at 3,
// starts at 3.5 and stretches the sequence to at least 5.5.
void Sequence::Place(double start, const TweenPtr& tween) {
  Item item;
  item.start = start + tween->Delay();
  item.length = tween->FullLength();
  item.tween = tween;
  tween->delay_ = 0.0f;  // now an offset on the timeline
  duration_ = std::max(duration_, static_cast<float>(item.start + item.length));
  items_.push_back(std::move(item));
}

SequencePtr Sequence::Append(const TweenPtr& tween) {
  if (Adopt(tween, "Append")) {
    // Taken before Place, which moves the end. It leaves out the tween's own delay, so a joined
    // tween is aligned with the start of that delay.
    lastStart_ = duration_;
    Place(duration_, tween);
  }
  return Self();
}

SequencePtr Sequence::Join(const TweenPtr& tween) {
  // lastStart_ stays put, so several joins in a row share one start.
  if (Adopt(tween, "Join")) Place(lastStart_, tween);
  return Self();
}

SequencePtr Sequence::Insert(float time, const TweenPtr& tween) {
  if (Adopt(tween, "Insert")) {
    lastStart_ = NonNegative(time);
    Place(lastStart_, tween);
  }
  return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
  if (CanEdit("AppendInterval")) duration_ += static_cast<float>(NonNegative(seconds));
  return Self();
}

SequencePtr Sequence::PrependInterval(float seconds) {
  if (!CanEdit("PrependInterval")) return Self();
  const double shift = NonNegative(seconds);
  for (auto& item : items_) item.start += shift;
  lastStart_ += shift;
  duration_ += static_cast<float>(shift);
  return Self();
}

SequencePtr Sequence::AppendCallback(Callback callback) { return InsertCallback(duration_, std::move(callback)); }

SequencePtr Sequence::InsertCallback(float time, Callback callback) {
  if (!CanEdit("InsertCallback")) return Self();
  Item item;
  item.start = NonNegative(time);
  item.callback = std::move(callback);
  lastStart_ = item.start;
  duration_ = std::max(duration_, static_cast<float>(item.start));
  items_.push_back(std::move(item));
  return Self();
}

void Sequence::Startup() {
  // Time order, keeping insertion order among equals, so callbacks placed
  // at one moment fire in the order they were added.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
  rendered_ = 0.0;
}

void Sequence::Render(std::int64_t, float eased, bool fireCallbacks) {
  // Clamped because a Back ease overshoots, and the timeline has nothing outside its ends.
  const double to = std::clamp(static_cast<double>(eased), 0.0, 1.0) * duration_;
  // An equal position counts as forward; otherwise callbacks placed at 0 would not fire on a first
  // step that lands on 0.
  if (to >= rendered_) {
    Forward(to, fireCallbacks);
  } else {
    Backward(to);
  }
}

void Sequence::Forward(double to, bool fireCallbacks) {
  rendered_ = to;
  for (auto& item : items_) {
    if (!IsActive()) return;  // a callback killed the sequence
    if (to + kTimeSlack < item.start) continue;
    if (!item.tween) {
      // A silent forward pass only happens when a loop rewinds to its start;
      // callbacks there fire with the first real step of the new loop.
      if (item.passed || !fireCallbacks) continue;
      item.passed = true;
      if (item.callback) item.callback();
      continue;
    }
    Tween& child = *item.tween;
    const double local = std::clamp(to - item.start, 0.0, item.length);
    // Skips a child already showing this position, unless it sits at its end with its completion
    // still due. One that has not started goes through even at 0, so that it starts.
    if (child.started_ && child.position_ == local && (local < item.length || child.completeFired_)) continue;
    child.Goto(local, fireCallbacks);
  }
}

void Sequence::Backward(double to) {
  rendered_ = to;
  // Goes from last to first, so when several tweens write the same property, the earliest one has
  // the final say on the rewound value.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    Item& item = *it;
    if (!item.tween) {
      // Re-arms the callback for the next forward pass.
      if (item.start >= to) item.passed = false;
      continue;
    }
    Tween& child = *item.tween;
    if (!child.started_) continue;
    const double local = std::clamp(to - item.start, 0.0, item.length);
    // Lets the child complete again in the next pass. A zero-length child has local equal to
    // length at 0, so its start has to be compared as well.
    if (local < item.length || item.start >= to) child.completeFired_ = false;
    if (child.position_ != local) child.Goto(local, false);
  }
}

// A nested sequence passes the kill on to its own items through the same override.
void Sequence::OnKilled() {
  for (auto& item : items_) {
    if (!item.tween || !item.tween->active_) continue;
    item.tween->active_ = false;
    item.tween->OnKilled();
  }
}

// One expired link among the items, at any depth, makes the whole sequence count as expired.
bool Sequence::LinkExpired() const {
  if (Tween::LinkExpired()) return true;
  for (const auto& item : items_)
    if (item.tween && item.tween->LinkExpired()) return true;
  return false;
}

}  // namespace engine
