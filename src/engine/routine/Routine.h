#pragma once
// A resumable routine: a C++20 coroutine that a RoutineRunner steps once per
// frame. Inside one, `co_await Wait(0.25f)`, `co_await NextFrame()`,
// `co_await WaitUntil(...)` and `co_await OtherRoutine()` suspend it; the
// last runs the other routine as a nested child and resumes when it ends.
//
//   Routine Blink(Node& n) {
//     for (int i = 0; i < 3; ++i) { n.SetActive(false); co_await Wait(0.25f); n.SetActive(true); co_await Wait(0.25f); }
//   }
//   runner.Start(Blink(node), "Blink");
//
// A Routine value owns its coroutine frame: destroying it (or stopping it in
// the runner) destroys the frame and runs its locals' destructors. Lambdas
// that are coroutines must not capture anything they use after the first
// suspension: the lambda object is usually gone by then. Pass arguments as
// parameters instead; those are copied into the frame.

#include "engine/routine/Coroutine.h"
#include <exception>
#include <functional>
#include <utility>

namespace engine {

namespace routine_detail {

// What the innermost suspended routine waits for; the runner reads it.
enum class WaitKind { None, NextFrame, GameTime, RealTime, Until, Child };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double seconds = 0.0;   // timed kinds: length of the wait
  double deadline = 0.0;  // timed kinds: clock reading that ends it, once armed
  bool armed = false;     // the runner arms timed waits with its clock right after the suspension
  std::function<bool()> until;
};

// Control passes between a routine and the child it awaits without the
// compiler's guaranteed tail calls (symmetric transfer): WebAssembly has
// those only with a feature that the browser build's Asyncify cannot take.
// An awaiter names the routine to run next and suspends; the one place that
// resumes routines (ResumeChain) then runs it, and whatever that one names
// in turn, so the stack stays flat however deep the nesting.
void HandOver(std::coroutine_handle<> next) noexcept;
// Resumes `first`, then each routine handed over, until none is.
void ResumeChain(std::coroutine_handle<> first);

}  // namespace routine_detail

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    // A finished child hands control straight back to the routine awaiting it.
    struct FinalAwaiter {
      bool await_ready() const noexcept { return false; }
      void await_suspend(Handle self) noexcept {
        if (auto parent = self.promise().parent) routine_detail::HandOver(parent);
      }
      void await_resume() const noexcept {}
    };

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    Handle parent;                   // the routine awaiting this one, if nested
    promise_type* child = nullptr;   // the nested routine this one waits for
    routine_detail::WaitState wait;  // what this one waits for while suspended
    std::exception_ptr exception;    // escaped the body; rethrown into the parent
  };

  // Runs the awaited routine as a child of the awaiting one.
  struct ChildAwaiter {
    Handle child;
    Handle parent;

    bool await_ready() const noexcept { return !child || child.done(); }
    void await_suspend(Handle awaiting) noexcept {
      parent = awaiting;
      child.promise().parent = awaiting;
      awaiting.promise().child = &child.promise();
      awaiting.promise().wait = {};
      awaiting.promise().wait.kind = routine_detail::WaitKind::Child;
      routine_detail::HandOver(child);
    }
    void await_resume() const {
      if (parent) parent.promise().child = nullptr;
      if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
    }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // False for a default-built or moved-from routine.
  bool Valid() const { return static_cast<bool>(handle_); }
  // True once the body has returned or thrown (and for an invalid routine).
  bool Done() const { return !handle_ || handle_.done(); }

  ChildAwaiter operator co_await() const noexcept { return {handle_, {}}; }

 private:
  friend class RoutineRunner;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Awaitable that records what the routine waits for and suspends it.
struct WaitAwaiter {
  routine_detail::WaitState state;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle awaiting) { awaiting.promise().wait = std::move(state); }
  void await_resume() const noexcept {}
};

// Resumes on the first step at which `seconds` of scaled game time have
// passed since the suspension. Wait(0) resumes on the next step.
WaitAwaiter Wait(float seconds);
// As Wait, in real seconds that ignore the clock's time scale.
WaitAwaiter WaitRealtime(float seconds);
// Resumes on the next step.
WaitAwaiter NextFrame();
// Resumes on the first step (from the next one on) at which `condition` is true.
WaitAwaiter WaitUntil(std::function<bool()> condition);

}  // namespace engine
