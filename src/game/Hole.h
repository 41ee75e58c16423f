#pragma once
// A pocket: its trigger area in the table's physics world reports every
// piece that enters it as "Goal" (Ball*, Hole*), with its sound and effect.

#include "engine/base/Vector.h"
#include "engine/physics/BodyHandle.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
}

class Hole : public engine::Behaviour, public engine::PhysicsListener {
 public:
  int index = 0;  // 0 top left, 1 top right, 2 bottom right, 3 bottom left
  engine::BodyHandle sensor;

  engine::Vector3 LocalPosition() const;  // board-local
  engine::Vector3 WorldPosition() const;  // board-local + ShareClass::BoardOffset

  void OnTriggerEnter(const engine::Trigger& trigger) override;

 protected:
  void Awake() override;

 private:
  // A brief flash over the pocket, standing in for a particle effect.
  void PlayEffect();
  engine::Node* effect_ = nullptr;
};

// One piece pocketed during the current shot.
struct GoalBall {
  class Ball* ball = nullptr;
  Hole* hole = nullptr;
};
