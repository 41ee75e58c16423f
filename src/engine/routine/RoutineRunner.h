#pragma once
// Owns started routines and resumes each due one once per Step. An object
// that runs routines owns a runner, so destroying the object (or calling
// StopAll when it is disabled) ends its routines and nothing runs on a dead
// object.
//
// Timing follows the engine the game was designed against: Start runs the
// routine at once up to its first suspension; from the next Step on it is
// resumed whenever what it waits for is due. Every routine of one Step reads
// the same clock. Waits begun outside a Step are measured from the clock
// the runner was built with or last stepped with.
//
// A routine may start, stop or stop all routines (itself included) from
// inside a Step. Stopping destroys the frame at once; a routine that stops
// itself (or an outer routine still on the call stack) is destroyed as soon
// as it suspends, and its handle answers "not running" right away.
// An exception escaping a routine is logged with the routine's name and ends
// that routine only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/time/GameClock.h"

namespace engine {

class RoutineRunner {
 public:
  explicit RoutineRunner(const GameClock& clock = GameTime());
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Takes the routine and runs it up to its first suspension. `name` appears
  // in error messages; without one the routine is called "routine #N".
  // An invalid or finished routine gives a handle that is not running.
  RoutineHandle Start(Routine routine, std::string name = {});
  // Stops the routine of the handle if this runner runs it; otherwise nothing happens.
  void Stop(const RoutineHandle& handle);
  void StopAll();

  // Resumes every routine whose wait is over, once, in start order. Routines
  // started during the Step wait for the next one.
  void Step(const GameClock& clock);

  // Routines still running.
  std::size_t Count() const;

 private:
  struct Entry {
    std::shared_ptr<RoutineHandle::Status> status;
    Routine routine;
    std::string name;
    bool executing = false;      // on the call stack right now
    bool stopRequested = false;  // stopped while executing: destroy on suspension
  };

  static Routine::Handle Leaf(const Entry& entry);
  bool Due(Routine::Handle leaf) const;
  void Resume(Entry& entry, Routine::Handle leaf);
  void Arm(const Entry& entry);
  void Finish(Entry& entry);
  void StopEntry(Entry& entry);
  void Compact();

  const GameClock* clock_;
  std::vector<std::unique_ptr<Entry>> entries_;
  int depth_ = 0;  // nesting of Step and resumes; entries are erased only at 0
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
