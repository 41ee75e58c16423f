/*
 * Owns a Box2D world and the numbered slots that handles refer to. Creating a body checks its
 * definition, takes a slot and stores the slot's index in the body's user data, the way back from
 * a Box2D fixture to the slot. Step runs Box2D while the Recorder queues touches in pending_, then
 * Deliver passes them to owners whose bodies still resolve. Destroying or disabling a body between
 * steps queues exits too, and these wait for the next Step.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/PhysicsListener.h"

namespace engine {
namespace {

// Worlds by id, so that a handle outliving its world answers "gone" instead
// of reaching freed memory. Ids are never reused.
struct WorldRegistry {
  std::vector<std::pair<std::uint32_t, PhysicsWorld*>> worlds;
  // Starts at 1 because a default handle holds world id 0, which must never match.
  std::uint32_t nextId = 1;
};

// Built on first use, so a world constructed during static initialisation can still register.
WorldRegistry& Registry() {
  static WorldRegistry registry;
  return registry;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

std::uint32_t SlotIndexOf(b2Fixture* fixture) {
  return static_cast<std::uint32_t>(fixture->GetBody()->GetUserData().pointer);
}

// Checks shared by both kinds of body; empty when fine.
std::string CheckSurface(float restitution, float restitutionThreshold, float friction) {
  // Written as a negated test so that NaN fails too: every comparison with NaN is false, so a
  // plain "restitution < 0" would let it through. The checks below use the same form.
  if (!(restitution >= 0.0f && restitution <= 1.0f)) return "restitution must lie in 0..1";
  if (!(restitutionThreshold >= 0.0f) || !std::isfinite(restitutionThreshold))
    return "restitutionThreshold must be a finite speed >= 0";
  if (!(friction >= 0.0f) || !std::isfinite(friction)) return "friction must be finite and >= 0";
  return {};
}

std::string CheckCircle(const CircleBodyDef& def) {
  if (!Finite(def.position) || !std::isfinite(def.angle)) return "position and angle must be finite";
  if (!(def.radius > 0.0f) || !std::isfinite(def.radius)) return "radius must be finite and > 0";
  // Mass matters only for dynamic bodies; the other kinds store 0 in their slot.
  if (def.kind == BodyKind::Dynamic && (!(def.mass > 0.0f) || !std::isfinite(def.mass)))
    return "a dynamic body needs a finite mass > 0";
  if (!(def.linearDamping >= 0.0f) || !(def.angularDamping >= 0.0f)) return "damping must be >= 0";
  return CheckSurface(def.restitution, def.restitutionThreshold, def.friction);
}

b2BodyType ToBox2D(BodyKind kind) {
  switch (kind) {
    case BodyKind::Static: return b2_staticBody;
    case BodyKind::Kinematic: return b2_kinematicBody;
    case BodyKind::Dynamic: return b2_dynamicBody;
  }
  return b2_staticBody;
}

}  // namespace

// Box2D calls these from inside Step (and from DestroyBody / SetEnabled),
// while its world is locked: creating, destroying or moving a body there
// would corrupt the solver. So the recorder only writes down what happened;
// PhysicsWorld::Step hands the events to the owners once Box2D has returned.
class PhysicsWorld::Recorder final : public b2ContactListener {
 public:
  explicit Recorder(PhysicsWorld& world) : world_(world) {}

  void BeginContact(b2Contact* contact) override { Record(contact, true); }
  void EndContact(b2Contact* contact) override { Record(contact, false); }
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override {
    (void)oldManifold;
    // Box2D by default takes the larger restitution of the two. With this setting the static side
    // decides: a piece of 0.9 hitting a cushion of 0.5 rebounds with 0.5.
    if (!world_.settings_.staticRestitutionWins) return;
    const b2Fixture* a = contact->GetFixtureA();
    const b2Fixture* b = contact->GetFixtureB();
    // At most one side is static, since Box2D makes no contact between two static bodies.
    if (a->GetBody()->GetType() == b2_staticBody) {
      contact->SetRestitution(a->GetRestitution());
    } else if (b->GetBody()->GetType() == b2_staticBody) {
      contact->SetRestitution(b->GetRestitution());
    }
  }

 private:
  void Record(b2Contact* contact, bool begin) {
    b2Fixture* fixtureA = contact->GetFixtureA();
    b2Fixture* fixtureB = contact->GetFixtureB();
    PendingEvent event;
    // One sensor is enough to make the pair a trigger.
    event.trigger = fixtureA->IsSensor() || fixtureB->IsSensor();
    event.begin = begin;
    event.indexA = SlotIndexOf(fixtureA);
    event.indexB = SlotIndexOf(fixtureB);
    const Slot& a = world_.slots_[event.indexA];
    const Slot& b = world_.slots_[event.indexB];
    // The generation pins the event to this very body, so a later body in the same slot never
    // receives it.
    event.generationA = a.generation;
    event.generationB = b.generation;
    event.tagA = a.tag;
    event.tagB = b.tag;
    // Triggers and exits skip the measurement and keep a normalSpeed of 0.
    if (!event.trigger && begin) MeasureImpact(contact, event);
    world_.pending_.push_back(std::move(event));
  }

  // Called before the solver resolves the touch, so the velocities are
  // still the ones of the approach.
  static void MeasureImpact(b2Contact* contact, PendingEvent& event) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const b2Body* bodyA = contact->GetFixtureA()->GetBody();
    const b2Body* bodyB = contact->GetFixtureB()->GetBody();
    const b2Vec2 point = contact->GetManifold()->pointCount > 0 ? manifold.points[0] : bodyA->GetPosition();
    // Velocity at the contact point includes the spin of the body, not just the motion of its
    // centre.
    const b2Vec2 velocityA = bodyA->GetLinearVelocityFromWorldPoint(point);
    const b2Vec2 velocityB = bodyB->GetLinearVelocityFromWorldPoint(point);
    // The normal points from A to B, so approach is positive: A at 3 and B at -1 along it close at
    // 4. A separating pair gives a negative value, stored as 0.
    const float closing = b2Dot(velocityA - velocityB, manifold.normal);
    event.normalSpeed = closing > 0.0f ? closing : 0.0f;
    event.normal = {manifold.normal.x, manifold.normal.y};
    event.point = {point.x, point.y};
  }

  PhysicsWorld& world_;
};

// Gravity is zero, so bodies move only through velocities, impulses and contacts.
PhysicsWorld::PhysicsWorld(PhysicsWorldSettings settings)
    : id_(Registry().nextId++),
      settings_(settings),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))),
      recorder_(std::make_unique<Recorder>(*this)) {
  // One bad count replaces both, so the pair in use is either the caller's or the default.
  if (settings_.velocityIterations < 1 || settings_.positionIterations < 1) {
    LogError("physics: iteration counts must be >= 1; using 8 velocity and 3 position iterations");
    settings_.velocityIterations = 8;
    settings_.positionIterations = 3;
  }
  // Box2D keeps only a raw pointer; recorder_ owns the object, and the destructor detaches it.
  world_->SetContactListener(recorder_.get());
  world_->SetAllowSleeping(settings_.allowSleep);
  // Keeps fast bodies from passing through static edges within one step.
  world_->SetContinuousPhysics(true);
  Registry().worlds.emplace_back(id_, this);
}

PhysicsWorld::~PhysicsWorld() {
  auto& worlds = Registry().worlds;
  // From here on Find returns null for this id, so remaining handles read as dead.
  std::erase_if(worlds, [this](const auto& entry) { return entry.second == this; });
  // No exits are delivered for a world that goes away as a whole.
  world_->SetContactListener(nullptr);
}

PhysicsWorld* PhysicsWorld::Find(std::uint32_t id) {
  for (const auto& [worldId, world] : Registry().worlds)
    if (worldId == id) return world;
  return nullptr;
}

// A handle matches only if the world id, a live body and the generation all agree: one of
// generation 4 fails once DestroyBody has raised its slot to 5. Pass null as the name to look up
// without logging.
PhysicsWorld::Slot* PhysicsWorld::Resolve(const BodyHandle& body, const char* what) const {
  if (body.world_ == id_ && body.index_ < slots_.size()) {
    Slot& slot = slots_[body.index_];
    if (slot.body != nullptr && slot.generation == body.generation_) return &slot;
  }
  if (what != nullptr) LogError(std::string("physics: ") + what + " on a destroyed body; check IsAlive() first");
  return nullptr;
}

PhysicsWorld::Located PhysicsWorld::Locate(const BodyHandle& body, const char* what) {
  PhysicsWorld* world = Find(body.world_);
  if (world == nullptr) {
    LogError(std::string("physics: ") + what + " on a body whose world is gone; check IsAlive() first");
    return {nullptr, nullptr};
  }
  // The world can be found while the slot is null, so callers must test the slot.
  return {world, world->Resolve(body, what)};
}

BodyHandle PhysicsWorld::HandleOf(std::uint32_t index) const { return {id_, index, slots_[index].generation}; }

// Reuses the most recently freed index before growing the list. A reused slot keeps its raised
// generation, which is what keeps old handles stale.
std::uint32_t PhysicsWorld::AllocateSlot() {
  if (!freeSlots_.empty()) {
    const std::uint32_t index = freeSlots_.back();
    freeSlots_.pop_back();
    return index;
  }
  slots_.emplace_back();
  return static_cast<std::uint32_t>(slots_.size() - 1);
}

void PhysicsWorld::ApplyMass(Slot& slot) {
  if (slot.body->GetType() != b2_dynamicBody) return;
  // Box2D's mass from the density is off by rounding; set the exact mass so
  // that one-step forces give exactly force × step ÷ mass.
  b2MassData data;
  data.mass = slot.mass;
  data.center = b2Vec2(0.0f, 0.0f);
  // Inertia of a solid disc: mass 2 and radius 0.5 give 0.25. Box2D leaves the inertia at zero
  // while rotation is fixed.
  data.I = 0.5f * slot.mass * slot.radius * slot.radius;
  slot.body->SetMassData(&data);
}

BodyHandle PhysicsWorld::CreateCircle(const CircleBodyDef& def) {
  // Checked before a slot is taken, so a refused definition uses up nothing and the caller gets a
  // dead handle.
  if (const std::string problem = CheckCircle(def); !problem.empty()) {
    LogError("physics: cannot create circle '" + def.tag + "': " + problem);
    return {};
  }
  const std::uint32_t index = AllocateSlot();
  b2BodyDef bodyDef;
  bodyDef.type = ToBox2D(def.kind);
  bodyDef.position.Set(def.position.x, def.position.y);
  bodyDef.angle = def.angle;
  bodyDef.linearDamping = def.linearDamping;
  bodyDef.angularDamping = def.angularDamping;
  bodyDef.bullet = def.bullet;
  bodyDef.fixedRotation = def.fixedRotation;
  bodyDef.enabled = def.enabled;
  // The recorder and the queries find the slot through this value.
  bodyDef.userData.pointer = index;

  b2CircleShape shape;
  shape.m_radius = def.radius;
  b2FixtureDef fixtureDef;
  fixtureDef.shape = &shape;
  // Mass over area: mass 1 and radius 0.5 give about 1.27. ApplyMass then replaces the rounded
  // result for dynamic bodies.
  fixtureDef.density = def.mass / (b2_pi * def.radius * def.radius);
  fixtureDef.restitution = def.restitution;
  fixtureDef.restitutionThreshold = def.restitutionThreshold;
  fixtureDef.friction = def.friction;
  fixtureDef.isSensor = def.sensor;

  Slot& slot = slots_[index];
  // Box2D looks for contacts only during a step, so the recorder cannot see the slot before the
  // fields below are filled. CreateFixture copies the shape, so a local one will do.
  slot.body = world_->CreateBody(&bodyDef);
  slot.body->CreateFixture(&fixtureDef);
  slot.tag = def.tag;
  slot.owner = def.owner;
  slot.radius = def.radius;
  slot.mass = def.kind == BodyKind::Dynamic ? def.mass : 0.0f;
  slot.sensor = def.sensor;
  slot.edge = false;
  ApplyMass(slot);
  ++liveCount_;
  return HandleOf(index);
}

BodyHandle PhysicsWorld::CreateEdge(const EdgeDef& def) {
  std::string problem = CheckSurface(def.restitution, def.restitutionThreshold, def.friction);
  if (problem.empty() && (!Finite(def.a) || !Finite(def.b))) problem = "end points must be finite";
  // Compares the squared length, so points closer than 0.0001 count as the same.
  if (problem.empty() && (def.a - def.b).SqrMagnitude() < 1e-8f) problem = "end points must differ";
  if (!problem.empty()) {
    LogError("physics: cannot create edge '" + def.tag + "': " + problem);
    return {};
  }
  const std::uint32_t index = AllocateSlot();
  b2BodyDef bodyDef;
  // The body stays at the origin unrotated, so the edge's local vertices are also world
  // coordinates.
  bodyDef.type = b2_staticBody;
  bodyDef.userData.pointer = index;
  b2EdgeShape shape;
  // Two-sided, so pieces collide with it from either side and the order of a and b does not
  // matter.
  shape.SetTwoSided(b2Vec2(def.a.x, def.a.y), b2Vec2(def.b.x, def.b.y));
  b2FixtureDef fixtureDef;
  fixtureDef.shape = &shape;
  fixtureDef.restitution = def.restitution;
  fixtureDef.restitutionThreshold = def.restitutionThreshold;
  fixtureDef.friction = def.friction;

  Slot& slot = slots_[index];
  slot.body = world_->CreateBody(&bodyDef);
  slot.body->CreateFixture(&fixtureDef);
  slot.tag = def.tag;
  slot.owner = def.owner;
  // Set explicitly because a reused slot still holds the values of its former body.
  slot.radius = 0.0f;
  slot.mass = 0.0f;
  slot.sensor = false;
  slot.edge = true;
  ++liveCount_;
  return HandleOf(index);
}

void PhysicsWorld::DestroyBody(BodyHandle body) {
  Slot* slot = Resolve(body, nullptr);
  if (slot == nullptr) return;
  // Box2D reports the end of the body's touches from inside DestroyBody;
  // the slot is still live then, so the recorder can name both sides.
  world_->DestroyBody(slot->body);
  slot->body = nullptr;
  slot->owner = nullptr;
  // Raised only after Box2D has reported the exits, so they carry the old generation: the other
  // body's owner hears the exit, the destroyed body's does not.
  ++slot->generation;
  freeSlots_.push_back(body.index_);
  --liveCount_;
}

std::vector<BodyHandle> PhysicsWorld::Bodies() const {
  std::vector<BodyHandle> bodies;
  bodies.reserve(static_cast<std::size_t>(liveCount_));
  for (std::uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].body != nullptr) bodies.push_back(HandleOf(i));
  return bodies;
}

void PhysicsWorld::Step(float dt) {
  // The flag stays set through delivery; a nested Step would walk and clear the queue the outer
  // loop is still reading.
  if (stepping_) {
    LogError("physics: Step called from a physics listener; step again after delivery has finished");
    return;
  }
  if (!(dt > 0.0f) || !std::isfinite(dt)) {
    LogError("physics: Step needs a finite dt > 0");
    return;
  }
  stepping_ = true;
  // Exits queued since the last step are already in pending_ and are delivered ahead of the new
  // events.
  world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
  // Delivery may destroy bodies, which records more exits; those are
  // appended and delivered in this same loop. Copy each event first: the
  // vector may grow under us.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    const PendingEvent event = std::move(pending_[i]);
    Deliver(event);
  }
  pending_.clear();
  stepping_ = false;
}

// Tells A's owner first, then B's. If A's callback destroys B, the second call finds no slot and
// is dropped.
void PhysicsWorld::Deliver(const PendingEvent& event) {
  const BodyHandle a(id_, event.indexA, event.generationA);
  const BodyHandle b(id_, event.indexB, event.generationB);
  // Each side is looked up at delivery time: an owner may have destroyed
  // its own or the other body in the callback just before.
  auto deliverTo = [&](const BodyHandle& self, const BodyHandle& other, const std::string& otherTag, float sign) {
    const Slot* selfSlot = Resolve(self, nullptr);
    if (selfSlot == nullptr || selfSlot->owner == nullptr) return;
    PhysicsListener* listener = selfSlot->owner;
    const Slot* otherSlot = Resolve(other, nullptr);
    // The event is still delivered when the other body is gone, with its recorded tag and a null
    // owner.
    PhysicsListener* otherOwner = otherSlot != nullptr ? otherSlot->owner : nullptr;
    if (event.trigger) {
      const Trigger trigger{self, other, otherTag, otherOwner};
      if (event.begin) listener->OnTriggerEnter(trigger);
      else listener->OnTriggerExit(trigger);
      return;
    }
    // The sign turns the stored A-to-B normal into self-to-other: (1, 0) for A becomes (-1, 0) for
    // B.
    const Contact contact{self, other, otherTag, otherOwner, event.normalSpeed, event.normal * sign, event.point};
    if (event.begin) listener->OnCollisionEnter(contact);
    else listener->OnCollisionExit(contact);
  };
  deliverTo(a, b, event.tagB, 1.0f);
  deliverTo(b, a, event.tagA, -1.0f);
}

}  // namespace engine
