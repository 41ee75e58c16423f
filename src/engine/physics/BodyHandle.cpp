/*
 * Turns each call on a handle into a call on the Box2D body behind it. The accessors go through
 * PhysicsWorld::Locate, which finds the world by id and then the slot by index and generation, and
 * logs the given name on failure; a null slot then yields a neutral result. IsAlive, World and
 * Destroy look up quietly, so a stale handle may be passed to them without an error. Setters
 * taking numbers also refuse NaN and infinity before Box2D sees them.
 */
#include "engine/physics/BodyHandle.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/base/Log.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Static, so the reference Tag returns for a stale handle stays valid after the call.
const std::string& EmptyTag() {
  static const std::string empty;
  return empty;
}

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// One NaN handed to Box2D spreads through every touching body in a step;
// refuse it at the door and name the caller.
bool Finite(Vector2 v, const char* what) {
  if (std::isfinite(v.x) && std::isfinite(v.y)) return true;
  LogError(std::string("physics: ") + what + " given a non-finite vector; ignored");
  return false;
}

// Pairs the number with 0, which is finite, so the vector check decides on the number alone.
bool Finite(float value, const char* what) { return Finite(Vector2{value, 0.0f}, what); }

}  // namespace

bool BodyHandle::IsAlive() const { return World() != nullptr; }

// Both lookups are needed, as a world can outlive the body. The null name keeps Resolve from
// logging.
PhysicsWorld* BodyHandle::World() const {
  PhysicsWorld* world = PhysicsWorld::Find(world_);
  return world != nullptr && world->Resolve(*this, nullptr) != nullptr ? world : nullptr;
}

Vector2 BodyHandle::Position() const {
  auto [world, slot] = PhysicsWorld::Locate(*this, "Position");
  if (slot == nullptr) return Vector2{};
  return FromB2(slot->body->GetPosition());
}

void BodyHandle::SetPosition(Vector2 position) const {
  auto [world, slot] = PhysicsWorld::Locate(*this, "SetPosition");
  if (slot == nullptr || !Finite(position, "SetPosition")) return;
  slot->body->SetTransform(ToB2(position), slot->body->GetAngle());
  // SetTransform leaves a sleeping body asleep, so it is woken for the next step to simulate it at
  // its new place.
  slot->body->SetAwake(true);
}

float BodyHandle::Angle() const {
  auto [world, slot] = PhysicsWorld::Locate(*this, "Angle");
  if (slot == nullptr) return 0.0f;
  return slot->body->GetAngle();
}

void BodyHandle::SetAngle(float radians) const {
  auto [world, slot] = PhysicsWorld::Locate(*this, "SetAngle");
  if (slot == nullptr || !Finite(radians, "SetAngle")) return;
  // Unlike SetPosition, this does not wake a sleeping body.
  slot->body->SetTransform(slot->body->GetPosition(), radians);
}

Vector2 BodyHandle::Velocity() const {
  auto [world, slot] = PhysicsWorld::Locate(*this, "Velocity");
  if (slot == nullptr) return Vector2{};
  return FromB2(slot->body->GetLinearVelocity());
}

void BodyHandle::SetVelocity(Vector2 velocity) const {
  auto [world, slot] = PhysicsWorld::Locate(*this, "SetVelocity");
  if (slot == nullptr || !Finite(velocity, "SetVelocity")) return;
  slot->body->SetLinearVelocity(ToB2(velocity));
}

float BodyHandle::AngularVelocity() const {
  auto [world, slot] = PhysicsWorld::Locate(*this, "AngularVelocity");
  if (slot == nullptr) return 0.0f;
  return slot->body->GetAngularVelocity();
}

void BodyHandle::SetAngularVelocity(float radiansPerSecond) const {
  auto [world, slot] = PhysicsWorld::Locate(*this, "SetAngularVelocity");
  if (slot == nullptr || !Finite(radiansPerSecond, "SetAngularVelocity")) return;
  slot->body->SetAngularVelocity(radiansPerSecond);
}

void BodyHandle::AddForceOneStep(Vector2 force, float stepSeconds) const {
  // A force of 10 over 0.02 s is an impulse of 0.2, which changes the velocity of a body of mass
  // 0.5 by 0.4. Bad input is logged under ApplyImpulse.
  ApplyImpulse(force * stepSeconds);
}

void BodyHandle::ApplyImpulse(Vector2 impulse) const {
  auto [world, slot] = PhysicsWorld::Locate(*this, "ApplyImpulse");
  if (slot == nullptr || !Finite(impulse, "ApplyImpulse")) return;
  // Acting at the centre adds no spin; true wakes a sleeping body, which would otherwise ignore
  // the impulse.
  slot->body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

float BodyHandle::Mass() const {
  auto [world, slot] = PhysicsWorld::Locate(*this, "Mass");
  if (slot == nullptr) return 0.0f;
  return slot->body->GetMass();
}

float BodyHandle::Radius() const {
  auto [world, slot] = PhysicsWorld::Locate(*this, "Radius");
  if (slot == nullptr) return 0.0f;
  return slot->radius;
}

const std::string& BodyHandle::Tag() const {
  auto [world, slot] = PhysicsWorld::Locate(*this, "Tag");
  if (slot == nullptr) return EmptyTag();
  // Refers into the slot, whose tag is overwritten when a later body reuses it; copy it to keep it
  // longer.
  return slot->tag;
}

PhysicsListener* BodyHandle::Owner() const {
  auto [world, slot] = PhysicsWorld::Locate(*this, "Owner");
  if (slot == nullptr) return nullptr;
  return slot->owner;
}

void BodyHandle::SetOwner(PhysicsListener* owner) const {
  auto [world, slot] = PhysicsWorld::Locate(*this, "SetOwner");
  if (slot == nullptr) return;
  // Deliver reads the owner at delivery time, so events already queued go to the new owner.
  slot->owner = owner;
}

bool BodyHandle::IsSensor() const {
  auto [world, slot] = PhysicsWorld::Locate(*this, "IsSensor");
  if (slot == nullptr) return false;
  return slot->sensor;
}

void BodyHandle::SetEnabled(bool enabled) const {
  auto [world, slot] = PhysicsWorld::Locate(*this, "SetEnabled");
  if (slot == nullptr) return;
  // Disabling ends the body's touches at once; the recorder queues those exits, and they reach the
  // owners in the next Step, or in the current one when called from a listener.
  slot->body->SetEnabled(enabled);
}

bool BodyHandle::IsEnabled() const {
  auto [world, slot] = PhysicsWorld::Locate(*this, "IsEnabled");
  if (slot == nullptr) return false;
  return slot->body->IsEnabled();
}

bool BodyHandle::IsAwake() const {
  auto [world, slot] = PhysicsWorld::Locate(*this, "IsAwake");
  if (slot == nullptr) return false;
  return slot->body->IsAwake();
}

void BodyHandle::SetAwake(bool awake) const {
  auto [world, slot] = PhysicsWorld::Locate(*this, "SetAwake");
  if (slot == nullptr) return;
  // Putting a body to sleep also zeroes its linear and angular velocity in Box2D.
  slot->body->SetAwake(awake);
}

void BodyHandle::SetFixedRotation(bool fixed) const {
  auto [world, slot] = PhysicsWorld::Locate(*this, "SetFixedRotation");
  if (slot == nullptr) return;
  slot->body->SetFixedRotation(fixed);
  // Box2D recomputes the mass from the density here; keep the exact one.
  world->ApplyMass(*slot);
}

bool BodyHandle::IsFixedRotation() const {
  auto [world, slot] = PhysicsWorld::Locate(*this, "IsFixedRotation");
  if (slot == nullptr) return false;
  return slot->body->IsFixedRotation();
}

void BodyHandle::Destroy() const {
  if (PhysicsWorld* world = PhysicsWorld::Find(world_)) world->DestroyBody(*this);
}

}  // namespace engine
