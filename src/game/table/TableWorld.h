#pragma once
// The physics of one table: a Box2D world in board units (board centre at
// the origin) with the four cushions, the pocket sensors and a body per
// piece. A behaviour on the board node: each physics step it runs the
// friction step on every piece and the striker to move, steps the world,
// lets the nodes follow their bodies and plays the step's contact sounds.
//
// Pockets report through their Hole component (the sensor's owner); pieces
// hear their own contacts. Both arrive right after the step, outside Box2D,
// so a rule set may clear a pocketed piece from its "Goal" handler.

#include <memory>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Behaviour.h"
#include "game/table/ContactSounds.h"
#include "game/table/GrazeSteps.h"

class Ball;
class Hole;

class TableWorld : public engine::Behaviour {
 public:
  TableWorld();
  ~TableWorld() override;

  engine::PhysicsWorld& Physics() { return *world_; }

  // A body for the piece at its node's position, owned by the piece.
  void AddBody(Ball& ball);
  // The pocket's sensor at its node's position.
  void AddPocket(Hole& hole);

  // One physics step of table_physics::kStep seconds: friction, world, nodes.
  void Step();
  // Seconds simulated so far.
  double Time() const { return time_; }
  ContactSounds& Sounds() { return sounds_; }

 protected:
  void FixedUpdate(float fixedDeltaTime) override;

 private:
  void AddCushions();
  int StepsNeeded();

  std::unique_ptr<engine::PhysicsWorld> world_;
  ContactSounds sounds_;
  double time_ = 0.0;
  std::vector<MovingDisc> discs_;  // reused each step
};
