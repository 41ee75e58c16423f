#include "engine/routine/Routine.h"

#include <utility>

namespace engine {

namespace routine_detail {
namespace {

// Routines run on the main thread only, so one slot serves every chain; a
// chain started inside another (a routine stepping a runner of its own)
// drains its own hand-overs before the outer one looks again.
std::coroutine_handle<> handedOver;

}  // namespace

void HandOver(std::coroutine_handle<> next) noexcept { handedOver = next; }

void ResumeChain(std::coroutine_handle<> first) {
  first.resume();
  while (handedOver) std::exchange(handedOver, {}).resume();
}

}  // namespace routine_detail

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
