#pragma once
// What a body's owner hears about its body: touches and trigger overlaps.
// Events are delivered right after the step that produced them (never from
// inside Box2D), so a listener may move, disable or destroy bodies freely.

#include <string>

#include "engine/base/Vector.h"
#include "engine/physics/BodyHandle.h"

namespace engine {

class PhysicsListener;

// One solid touch, seen from the body that receives it.
struct Contact {
  BodyHandle self;
  BodyHandle other;
  std::string otherTag;
  // Null when the other body has no owner or is gone by delivery time.
  PhysicsListener* otherOwner = nullptr;
  // Closing speed along the contact normal at the moment of impact (0 on
  // exit). Collision sounds scale with it.
  float normalSpeed = 0.0f;
  // Unit normal pointing from self towards other, and a contact point.
  Vector2 normal;
  Vector2 point;
};

// One body overlapping a sensor, seen from either side.
struct Trigger {
  BodyHandle self;
  BodyHandle other;
  std::string otherTag;
  PhysicsListener* otherOwner = nullptr;
};

class PhysicsListener {
 public:
  virtual ~PhysicsListener() = default;
  virtual void OnCollisionEnter(const Contact&) {}
  virtual void OnCollisionExit(const Contact&) {}
  virtual void OnTriggerEnter(const Trigger&) {}
  virtual void OnTriggerExit(const Trigger&) {}
};

}  // namespace engine
