#pragma once
// A component that runs routines. Its routines belong to it: they stop when
// it is disabled, its node is deactivated or destroyed, so nothing ever runs
// on a dead object. The app resumes the routines of every live behaviour
// once per frame, right after the tree's Update (StepAll).

#include <string>

#include "engine/node/Component.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/time/GameClock.h"

namespace engine {

class Behaviour : public Component {
 public:
  Behaviour();
  ~Behaviour() override;

  // Runs the routine at once up to its first suspension, then once a frame.
  // A behaviour that is not active and enabled starts nothing (logged).
  RoutineHandle StartRoutine(Routine routine, std::string name = {});
  void StopRoutine(const RoutineHandle& handle) { runner_.Stop(handle); }
  void StopAllRoutines() { runner_.StopAll(); }
  std::size_t RunningRoutines() const { return runner_.Count(); }

  // Resumes the due routines of every live, active and enabled behaviour.
  static void StepAll(const GameClock& clock);

 protected:
  // Subclasses that override OnDisable call this one too.
  void OnDisable() override { runner_.StopAll(); }

 private:
  RoutineRunner runner_;
  Behaviour* prev_ = nullptr;  // intrusive list of live behaviours
  Behaviour* next_ = nullptr;
};

}  // namespace engine
