#pragma once
// Definitions for the bodies of a table world, filled with defaults and
// checked in one place (PhysicsWorld::CreateCircle / CreateEdge). The
// defaults are neutral; the table picks its own masses and bounciness.

#include <string>

#include "engine/base/Vector.h"

namespace engine {

class PhysicsListener;

enum class BodyKind { Static, Kinematic, Dynamic };

// A disc: a piece, a striker, or (as a sensor) a pocket.
struct CircleBodyDef {
  Vector2 position;
  float angle = 0.0f;  // radians
  float radius = 0.5f;
  // Total mass; the density is derived from it so that heavier pieces of the
  // same size push harder. Ignored for static and kinematic bodies.
  float mass = 1.0f;
  float restitution = 0.0f;
  // Below this relative normal speed a contact does not bounce (Box2D's
  // default is 1). Carrom pieces rebound off cushions at low speeds too.
  float restitutionThreshold = 1.0f;
  float friction = 0.2f;
  float linearDamping = 0.0f;
  float angularDamping = 0.0f;
  // Continuous collision against other moving bodies too (the striker).
  bool bullet = false;
  // Reports overlaps as triggers and takes part in no collision response.
  bool sensor = false;
  bool fixedRotation = false;
  bool enabled = true;
  BodyKind kind = BodyKind::Dynamic;
  // Names what the body is to others ("Puck", "Board", "Hole").
  std::string tag;
  // Receives this body's contacts and triggers; may be null. Not owned.
  PhysicsListener* owner = nullptr;
};

// A cushion line from a to b.
struct EdgeDef {
  Vector2 a;
  Vector2 b;
  float restitution = 0.0f;
  float restitutionThreshold = 1.0f;
  float friction = 0.2f;
  std::string tag;
  PhysicsListener* owner = nullptr;
};

}  // namespace engine
