#pragma once
// Internal to the physics library: one touch or overlap change recorded
// while Box2D's world is locked, waiting to be delivered after the step.

#include <cstdint>
#include <string>

#include "engine/base/Vector.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

struct PhysicsWorld::PendingEvent {
  bool trigger = false;
  bool begin = false;
  std::uint32_t indexA = 0;
  std::uint32_t generationA = 0;
  std::uint32_t indexB = 0;
  std::uint32_t generationB = 0;
  // Copied now: by delivery time a destroyed body's slot may be reused.
  std::string tagA;
  std::string tagB;
  float normalSpeed = 0.0f;
  Vector2 normal;  // from A towards B
  Vector2 point;
};

}  // namespace engine
