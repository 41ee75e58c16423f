#include "engine/routine/Routine.h"

namespace engine {

using routine_detail::WaitKind;
using routine_detail::WaitState;

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

// Destroying a suspended frame destroys its locals, among them the Routine
// of a child it awaits, so a whole nested chain goes down together.
Routine::~Routine() {
  if (handle_) handle_.destroy();
}

WaitAwaiter Wait(float seconds) {
  WaitState s;
  s.kind = WaitKind::GameTime;
  s.seconds = seconds > 0.0f ? seconds : 0.0;
  return {std::move(s)};
}

WaitAwaiter WaitRealtime(float seconds) {
  WaitState s;
  s.kind = WaitKind::RealTime;
  s.seconds = seconds > 0.0f ? seconds : 0.0;
  return {std::move(s)};
}

WaitAwaiter NextFrame() {
  WaitState s;
  s.kind = WaitKind::NextFrame;
  return {std::move(s)};
}

WaitAwaiter WaitUntil(std::function<bool()> condition) {
  WaitState s;
  s.kind = WaitKind::Until;
  s.until = std::move(condition);
  return {std::move(s)};
}

}  // namespace engine
