#pragma once
// A reference to one body of a PhysicsWorld that goes stale visibly: after
// the body is destroyed (or its world is), IsAlive() answers false and every
// accessor logs the misuse and returns a safe value instead of touching freed
// memory. Handles are small values; copy them freely. Like a pointer, a
// const handle still moves its body: constness is the handle's, not the body's.

#include <cstdint>
#include <string>

#include "engine/base/Vector.h"

namespace engine {

class PhysicsListener;
class PhysicsWorld;

class BodyHandle {
 public:
  BodyHandle() = default;

  bool IsAlive() const;
  // The world the body lives in, or null when the handle is stale.
  PhysicsWorld* World() const;

  // --- Placement and motion
  Vector2 Position() const;
  void SetPosition(Vector2 position) const;
  float Angle() const;  // radians
  void SetAngle(float radians) const;
  Vector2 Velocity() const;
  void SetVelocity(Vector2 velocity) const;
  float AngularVelocity() const;  // radians per second
  void SetAngularVelocity(float radiansPerSecond) const;

  // --- Forces
  // Velocity change of force × stepSeconds ÷ mass, applied at once as an
  // impulse: the one-step force the shot code uses.
  void AddForceOneStep(Vector2 force, float stepSeconds) const;
  void ApplyImpulse(Vector2 impulse) const;

  // --- Properties
  float Mass() const;  // 0 for static and kinematic bodies
  float Radius() const;  // 0 for edges
  const std::string& Tag() const;
  PhysicsListener* Owner() const;
  void SetOwner(PhysicsListener* owner) const;
  bool IsSensor() const;

  // --- Simulation state
  // A disabled body keeps its place but neither moves nor touches anything.
  void SetEnabled(bool enabled) const;
  bool IsEnabled() const;
  bool IsAwake() const;
  void SetAwake(bool awake) const;
  void Sleep() const { SetAwake(false); }
  void SetFixedRotation(bool fixed) const;
  bool IsFixedRotation() const;

  // Same as PhysicsWorld::DestroyBody; a stale handle is ignored.
  void Destroy() const;

  bool operator==(const BodyHandle&) const = default;

 private:
  friend class PhysicsWorld;
  BodyHandle(std::uint32_t world, std::uint32_t index, std::uint32_t generation)
      : world_(world), index_(index), generation_(generation) {}

  std::uint32_t world_ = 0;  // 0: never a body
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
