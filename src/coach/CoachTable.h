#pragma once
// A lean copy of the table's physics for trying one shot: the same Box2D
// settings, cushions, pocket sensors, masses, restitutions, friction step
// and graze sub-steps as TableWorld, with none of the scene, sounds or
// events around it. It talks to Box2D directly (not through
// engine::PhysicsWorld, whose registry of worlds is process-wide and
// unlocked), so a worker thread may own one while the game's table lives.
//
// Built once per search; each Play resets the bodies to the board and runs
// one strike, reusing every buffer: a step allocates nothing.

#include <array>
#include <memory>
#include <vector>

#include "coach/CoachBoard.h"
#include "engine/base/Vector.h"
#include "game/table/GrazeSteps.h"

class b2Body;
class b2World;

struct CoachOutcome {
  static constexpr int kNoPocket = -1;
  // Per piece of the board (same order): the pocket it fell in (0 top left,
  // 1 top right, 2 bottom right, 3 bottom left) or kNoPocket.
  std::vector<int> pocket;
  std::vector<engine::Vector2> positions;  // where each piece came to rest
  int strikerPocket = kNoPocket;
  int steps = 0;         // physics steps of 0.02 s simulated
  bool settled = true;   // false: the guard time ran out first
};

class CoachTable {
 public:
  explicit CoachTable(const CoachBoard& board);
  ~CoachTable();
  CoachTable(const CoachTable&) = delete;
  CoachTable& operator=(const CoachTable&) = delete;

  // The striker on the mover's baseline at x, given the one-step force
  // `force` (29 × power × force factor along the aim), run until the outcome
  // is settled. stopEarly: stop once nothing left moving can still reach a
  // pocket (positions are then those of that moment); else run to rest.
  const CoachOutcome& Play(float strikerX, engine::Vector2 force, bool stopEarly = true);

  const CoachBoard& Board() const { return board_; }
  static constexpr float kBaselineY = 3.5f;
  float MoverBaselineY() const;

 private:
  class Pockets;
  void Reset(float strikerX);
  void Step();
  bool AtRest() const;
  bool NothingCanReachAPocket() const;

  CoachBoard board_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Pockets> pockets_;
  std::vector<b2Body*> pieces_;
  b2Body* striker_ = nullptr;
  std::vector<MovingDisc> discs_;
  CoachOutcome outcome_;
};
