#include "engine/scene/Behaviour.h"

#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Live behaviours in creation order, so routines resume in a fixed order.
Behaviour*& Head() {
  static Behaviour* head = nullptr;
  return head;
}
Behaviour*& Tail() {
  static Behaviour* tail = nullptr;
  return tail;
}

}  // namespace

Behaviour::Behaviour() {
  prev_ = Tail();
  if (prev_) prev_->next_ = this;
  else Head() = this;
  Tail() = this;
}

Behaviour::~Behaviour() {
  runner_.StopAll();
  if (prev_) prev_->next_ = next_;
  else Head() = next_;
  if (next_) next_->prev_ = prev_;
  else Tail() = prev_;
}

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string name) {
  if (!IsActiveAndEnabled()) {
    LogWarning("Routine \"" + name + "\" not started: its behaviour is inactive");
    return {};
  }
  return runner_.Start(std::move(routine), std::move(name));
}

void Behaviour::StepAll(const GameClock& clock) {
  // Collect first: a routine may create or destroy behaviours while it runs.
  // Destruction of nodes is deferred to the structural-change point, so the
  // collected pointers stay valid for this step.
  std::vector<Behaviour*> live;
  for (Behaviour* b = Head(); b != nullptr; b = b->next_)
    if (b->runner_.Count() > 0) live.push_back(b);
  for (Behaviour* b : live)
    if (b->IsActiveAndEnabled()) b->runner_.Step(clock);
}

}  // namespace engine
