#pragma once
// The Box2D world of one table: circles (pieces, strikers), cushion edges and
// pocket sensors, with no gravity and fixed steps. The table owns it; bodies
// are reached through BodyHandle values that go stale when a body dies.
//
// Contacts and trigger overlaps go to the PhysicsListener that owns each
// body, right after the step that produced them (see Step).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/physics/BodyDef.h"
#include "engine/physics/BodyHandle.h"

class b2Body;
class b2World;

namespace engine {

struct PhysicsWorldSettings {
  // 8 velocity and 3 position iterations are Box2D's recommended values; a
  // table has at most twenty-odd bodies, and fewer velocity iterations let a
  // tight cluster (the opening break) leak energy and overlap visibly.
  int velocityIterations = 8;
  int positionIterations = 3;
  // Resting bodies fall asleep and cost nothing; a touch wakes them.
  bool allowSleep = true;
  // Box2D bounces a contact at the larger of the two restitutions, so a soft
  // wall cannot calm a lively body. With this set, a contact with a static
  // body (a wall, a frame) bounces at that body's own restitution.
  bool staticRestitutionWins = false;
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(PhysicsWorldSettings settings = {});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // --- Bodies
  // An invalid definition is logged and gives a handle that is not alive.
  BodyHandle CreateCircle(const CircleBodyDef& def);
  BodyHandle CreateEdge(const EdgeDef& def);
  // Ends contacts the body had (their exits are delivered after the next
  // step, or at once when called during delivery); stale handles are ignored.
  void DestroyBody(BodyHandle body);
  int BodyCount() const { return liveCount_; }
  std::vector<BodyHandle> Bodies() const;

  // --- Stepping
  // Advances by dt seconds (the game uses 0.02), then delivers the events
  // the step produced. A listener calling Step again is refused.
  // Box2D caps a body's travel at 2 units per step: at 0.02 s that is 100
  // units per second, well above the hardest shot (about 60).
  void Step(float dt);
  const PhysicsWorldSettings& Settings() const { return settings_; }

  // --- Queries
  // Enabled bodies whose shape overlaps the circle (touching is not
  // overlapping), optionally only those with the given tag.
  std::vector<BodyHandle> OverlapCircle(Vector2 center, float radius, std::string_view tagFilter = {}) const;
  std::vector<BodyHandle> OverlapPoint(Vector2 point, std::string_view tagFilter = {}) const {
    return OverlapCircle(point, 0.0f, tagFilter);
  }
  // True when every enabled dynamic body moves at speedThreshold or slower
  // (0: exactly still, which the table's friction step produces).
  bool AllAtRest(float speedThreshold = 0.0f) const;

 private:
  friend class BodyHandle;
  class Recorder;
  struct PendingEvent;

  struct Slot {
    b2Body* body = nullptr;  // null while the slot is free
    std::uint32_t generation = 1;
    std::string tag;
    PhysicsListener* owner = nullptr;
    float radius = 0.0f;
    float mass = 0.0f;  // the requested mass, re-applied when Box2D resets it
    bool sensor = false;
    bool edge = false;
  };

  struct Located {
    PhysicsWorld* world;
    Slot* slot;
  };
  static PhysicsWorld* Find(std::uint32_t id);
  // Every handle accessor goes through here: a stale handle is logged with
  // the operation that was attempted, and the caller returns a safe value.
  static Located Locate(const BodyHandle& body, const char* what);
  // The live slot of a handle, or null (logging `what` when not quiet).
  Slot* Resolve(const BodyHandle& body, const char* what) const;
  BodyHandle HandleOf(std::uint32_t index) const;
  std::uint32_t AllocateSlot();
  void ApplyMass(Slot& slot);
  void Deliver(const PendingEvent& event);

  std::uint32_t id_;
  PhysicsWorldSettings settings_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Recorder> recorder_;
  mutable std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<PendingEvent> pending_;
  int liveCount_ = 0;
  bool stepping_ = false;
};

}  // namespace engine
