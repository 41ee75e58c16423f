/*
 * Drives coroutines through a list of entries, each pairing a root routine with the status its
 * handles share. Step finds an entry's innermost routine, checks whether its wait is over and
 * resumes it; Resume then finishes the entry or arms its next wait. A finished entry stays listed
 * with an empty routine until Compact runs with depth_ at 0, so calls further up the stack can
 * keep using it.
 */
#include "engine/routine/RoutineRunner.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {

using routine_detail::WaitKind;

// The game clock sums float frame times into a double; without a little
// slack a 0.3 s wait at 0.1 s frames would end a frame late.
constexpr double kTimeSlack = 1e-6;

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

RoutineRunner::RoutineRunner(const GameClock& clock) : clock_(&clock) {}

RoutineRunner::~RoutineRunner() {
  ++depth_;
  for (auto& entry : entries_) StopEntry(*entry);
  --depth_;
}

RoutineHandle RoutineRunner::Start(Routine routine, std::string name) {
  auto entry = std::make_unique<Entry>();
  entry->status = std::make_shared<RoutineHandle::Status>();
  const std::uint64_t id = nextId_++;
  entry->name = name.empty() ? "routine #" + std::to_string(id) : std::move(name);
  RoutineHandle handle(entry->status);
  if (routine.Done()) {
    if (!routine.Valid()) LogWarning("RoutineRunner::Start: '" + entry->name + "' is not a routine (empty or moved from)");
    entry->status->running = false;
    return handle;
  }
  entry->routine = std::move(routine);
  // Routines started during Resume may reallocate the vector, but the Entry itself stays put on
  // the heap.
  Entry* started = entry.get();
  entries_.push_back(std::move(entry));
  Resume(*started, started->routine.handle_);
  Compact();
  return handle;
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
  if (!handle.status_) return;
  for (auto& entry : entries_) {
    if (entry->status == handle.status_) {
      StopEntry(*entry);
      break;
    }
  }
  Compact();
}

void RoutineRunner::StopAll() {
  // Index loop: destroying a frame may run destructors that start routines.
  ++depth_;
  for (std::size_t i = 0; i < entries_.size(); ++i) StopEntry(*entries_[i]);
  --depth_;
  Compact();
}

void RoutineRunner::Step(const GameClock& clock) {
  clock_ = &clock;
  ++depth_;
  // Entries started during the loop are appended past this count, and the raised depth_ prevents
  // erasing, so the indexes hold.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    // An entry is executing here when its own routine steps this runner; a coroutine that is not
    // suspended must not be resumed.
    if (!entry.status->running || entry.executing) continue;
    Routine::Handle leaf = Leaf(entry);
    bool due = false;
    // The condition runs outside the coroutine, so the routine's own catch blocks never see what
    // it throws.
    try {
      due = Due(leaf);
    } catch (...) {
      LogError("routine '" + entry.name + "' stopped: its wait condition threw: " + Describe(std::current_exception()));
      StopEntry(entry);
      continue;
    }
    if (due) Resume(entry, leaf);
  }
  --depth_;
  Compact();
}

std::size_t RoutineRunner::Count() const {
  // Ended entries may still await Compact, so the list's size could be too high.
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->status->running; }));
}

Routine::Handle RoutineRunner::Leaf(const Entry& entry) {
  Routine::Handle leaf = entry.routine.handle_;
  while (leaf.promise().child) leaf = Routine::Handle::from_promise(*leaf.promise().child);
  return leaf;
}

bool RoutineRunner::Due(Routine::Handle leaf) const {
  const auto& wait = leaf.promise().wait;
  switch (wait.kind) {
    case WaitKind::GameTime: return clock_->Time() + kTimeSlack >= wait.deadline;
    case WaitKind::RealTime: return clock_->UnscaledTime() + kTimeSlack >= wait.deadline;
    case WaitKind::Until: return !wait.until || wait.until();
    case WaitKind::Child: return false;  // a leaf never waits for a child
    case WaitKind::None:                 // suspended by a foreign awaitable: treat as one frame
    case WaitKind::NextFrame: return true;
  }
  return true;
}

void RoutineRunner::Resume(Entry& entry, Routine::Handle leaf) {
  // Clearing the old wait leaves kind None if the routine next suspends on an awaitable that
  // records nothing.
  leaf.promise().wait = {};
  entry.executing = true;
  ++depth_;
  routine_detail::ResumeChain(leaf);
  --depth_;
  entry.executing = false;

  // The root is checked, not the leaf: a finished child has already handed control to its parent
  // within the chain.
  Routine::Handle root = entry.routine.handle_;
  if (root.done()) {
    if (root.promise().exception)
      LogError("routine '" + entry.name + "' stopped by an exception: " + Describe(root.promise().exception));
    Finish(entry);
  } else if (entry.stopRequested) {
    Finish(entry);
  } else {
    Arm(entry);
  }
}

// Timed waits start counting at the suspension, read from the runner's
// clock, so every routine suspended in one Step measures from the same time.
void RoutineRunner::Arm(const Entry& entry) {
  auto& wait = Leaf(entry).promise().wait;
  if (wait.armed) return;
  if (wait.kind == WaitKind::GameTime) {
    // At time 2.0 a 0.25 s wait gets deadline 2.25; with 0.1 s frames it ends on the step at 2.3.
    wait.deadline = clock_->Time() + wait.seconds;
    wait.armed = true;
  } else if (wait.kind == WaitKind::RealTime) {
    wait.deadline = clock_->UnscaledTime() + wait.seconds;
    wait.armed = true;
  }
}

void RoutineRunner::Finish(Entry& entry) {
  // Cleared before the frame goes, so destructors that ask the handle already see it as not
  // running.
  entry.status->running = false;
  entry.stopRequested = false;
  // Move the frame out first: its destructors may call back into the runner.
  Routine dying = std::move(entry.routine);
  ++depth_;
  dying = Routine();
  --depth_;
}

void RoutineRunner::StopEntry(Entry& entry) {
  if (!entry.routine.Valid()) {
    entry.status->running = false;
    return;
  }
  // Destroying a frame that is still on the call stack is undefined, so Resume does it once the
  // chain returns.
  if (entry.executing) {
    entry.status->running = false;
    entry.stopRequested = true;
    return;
  }
  Finish(entry);
}

void RoutineRunner::Compact() {
  if (depth_ != 0) return;
  std::erase_if(entries_, [](const auto& e) { return !e->status->running && !e->executing && !e->routine.Valid(); });
}

}  // namespace engine
