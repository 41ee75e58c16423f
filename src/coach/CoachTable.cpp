#include "coach/CoachTable.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "core/ShareClass.h"
#include "game/table/TablePhysics.h"

namespace tp = table_physics;

namespace {

// Pieces come to rest through the friction step well within this; it only
// keeps a fault from running forever (as the headless table's guard does).
constexpr int kMaxSteps = 6000;
// Body user data: 0 for a cushion, 1 + disc index for a disc (the striker
// last), kPocketTag + pocket index for a pocket sensor.
constexpr std::uintptr_t kPocketTag = 1u << 20;

b2Vec2 B2(engine::Vector2 v) { return {v.x, v.y}; }

// How far a disc moving at `speed` can still slide under the friction step:
// it brakes by 10 units/s² from 2 units/s up and by at least 1.5 below.
float SlideBound(float speed) {
  if (speed < 2.0f) return speed * speed / 3.0f;
  return (speed * speed - 4.0f) / 20.0f + 4.0f / 3.0f;
}

}  // namespace

// Records the discs that touch a pocket sensor during a step and applies
// the cushion rule (a contact with a static body bounces at its own value).
class CoachTable::Pockets final : public b2ContactListener {
 public:
  struct Entry {
    int disc;
    int pocket;
  };
  std::vector<Entry> entered;  // reserved to hold every disc: no allocation

  void BeginContact(b2Contact* contact) override {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (!a->IsSensor() && !b->IsSensor()) return;
    b2Fixture* sensor = a->IsSensor() ? a : b;
    b2Fixture* other = a->IsSensor() ? b : a;
    const std::uintptr_t pocket = sensor->GetBody()->GetUserData().pointer;
    const std::uintptr_t disc = other->GetBody()->GetUserData().pointer;
    if (pocket < kPocketTag || disc == 0 || disc >= kPocketTag) return;
    if (entered.size() < entered.capacity())
      entered.push_back({static_cast<int>(disc - 1), static_cast<int>(pocket - kPocketTag)});
  }

  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override {
    (void)oldManifold;
    const b2Fixture* a = contact->GetFixtureA();
    const b2Fixture* b = contact->GetFixtureB();
    if (a->GetBody()->GetType() == b2_staticBody)
      contact->SetRestitution(a->GetRestitution());
    else if (b->GetBody()->GetType() == b2_staticBody)
      contact->SetRestitution(b->GetRestitution());
  }
};

CoachTable::CoachTable(const CoachBoard& board)
    : board_(board), world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))), pockets_(std::make_unique<Pockets>()) {
  world_->SetContactListener(pockets_.get());
  world_->SetAllowSleeping(true);
  world_->SetContinuousPhysics(true);

  // Built in the order the table builds its own: cushions, pockets, pieces,
  // the striker.
  const b2Vec2 corners[] = {{-tp::kCushionX, tp::kCushionBottom},
                            {tp::kCushionX, tp::kCushionBottom},
                            {tp::kCushionX, tp::kCushionTop},
                            {-tp::kCushionX, tp::kCushionTop}};
  for (int i = 0; i < 4; ++i) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.userData.pointer = 0;
    b2Body* body = world_->CreateBody(&def);
    b2EdgeShape shape;
    shape.SetTwoSided(corners[i], corners[(i + 1) % 4]);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.restitution = tp::kCushionRestitution;
    fixture.restitutionThreshold = tp::kRestitutionThreshold;
    fixture.friction = tp::kCushionFriction;
    body->CreateFixture(&fixture);
  }
  for (int i = 0; i < 4; ++i) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = B2(ShareClass::HolesPos[static_cast<std::size_t>(i)].XY());
    def.userData.pointer = kPocketTag + static_cast<std::uintptr_t>(i);
    b2Body* body = world_->CreateBody(&def);
    b2CircleShape shape;
    shape.m_radius = tp::kPocketSensorRadius;
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.isSensor = true;
    body->CreateFixture(&fixture);
  }

  auto addDisc = [this](engine::Vector2 position, float radius, float mass, bool fixedRotation, std::uintptr_t tag) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = B2(position);
    def.angularDamping = tp::kAngularDamping;
    def.fixedRotation = fixedRotation;
    def.bullet = tag == board_.pieces.size() + 1;  // the striker, as on the table
    def.userData.pointer = tag;
    b2Body* body = world_->CreateBody(&def);
    b2CircleShape shape;
    shape.m_radius = radius;
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = mass / (b2_pi * radius * radius);
    fixture.restitution = tp::kPieceRestitution;
    fixture.restitutionThreshold = tp::kRestitutionThreshold;
    fixture.friction = tp::kPieceFriction;
    body->CreateFixture(&fixture);
    // The exact mass, as the table sets it, so a one-step force gives
    // exactly force × step ÷ mass.
    b2MassData data;
    data.mass = mass;
    data.center = b2Vec2(0.0f, 0.0f);
    data.I = 0.5f * mass * radius * radius;
    body->SetMassData(&data);
    return body;
  };
  pieces_.reserve(board_.pieces.size());
  for (std::size_t i = 0; i < board_.pieces.size(); ++i) {
    const CoachPiece& piece = board_.pieces[i];
    pieces_.push_back(addDisc(piece.position, tp::kPieceRadius, tp::kPieceMass, piece.fixedRotation, i + 1));
  }
  striker_ = addDisc({0.0f, MoverBaselineY()}, tp::kStrikerRadius, tp::kStrikerMass, false,
                     board_.pieces.size() + 1);
  pockets_->entered.reserve(pieces_.size() + 1);
  discs_.reserve(pieces_.size() + 1);
  outcome_.pocket.reserve(pieces_.size());
  outcome_.positions.reserve(pieces_.size());
}

CoachTable::~CoachTable() = default;

float CoachTable::MoverBaselineY() const { return board_.moverIsBottom ? -kBaselineY : kBaselineY; }

void CoachTable::Reset(float strikerX) {
  // Off and on again: Box2D drops every contact of a disabled body, so no
  // warm-start impulse of the previous candidate carries over.
  for (b2Body* body : pieces_) body->SetEnabled(false);
  striker_->SetEnabled(false);
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    b2Body* body = pieces_[i];
    body->SetTransform(B2(board_.pieces[i].position), 0.0f);
    body->SetLinearVelocity({0.0f, 0.0f});
    body->SetAngularVelocity(0.0f);
    body->SetEnabled(true);
    body->SetAwake(true);
  }
  striker_->SetTransform({strikerX, MoverBaselineY()}, 0.0f);
  striker_->SetLinearVelocity({0.0f, 0.0f});
  striker_->SetAngularVelocity(0.0f);
  striker_->SetEnabled(true);
  striker_->SetAwake(true);
  outcome_.pocket.assign(pieces_.size(), CoachOutcome::kNoPocket);
  outcome_.positions.resize(pieces_.size());
  outcome_.strikerPocket = CoachOutcome::kNoPocket;
  outcome_.steps = 0;
  outcome_.settled = true;
}

namespace {

// The table's friction step (Ball::FixedExe).
void Friction(b2Body* body) {
  if (!body->IsEnabled()) return;
  const b2Vec2 v = body->GetLinearVelocity();
  const float s = v.Length();
  if (s == 0.0f) return;
  if (s < 0.1f) {
    body->SetLinearVelocity({0.0f, 0.0f});
    return;
  }
  const float factor = s >= 2.0f ? 1.0f : 1.0f + 0.85f * (s - 2.0f) / 1.9f;
  body->SetLinearVelocity(v - (0.2f * factor / s) * v);
}

void AddDisc(std::vector<MovingDisc>& discs, const b2Body* body, float radius) {
  if (!body->IsEnabled()) return;
  const b2Vec2 p = body->GetPosition();
  const b2Vec2 v = body->GetLinearVelocity();
  discs.push_back({{p.x, p.y}, {v.x, v.y}, radius});
}

}  // namespace

void CoachTable::Step() {
  for (b2Body* body : pieces_) Friction(body);
  Friction(striker_);
  discs_.clear();
  for (const b2Body* body : pieces_) AddDisc(discs_, body, tp::kPieceRadius);
  AddDisc(discs_, striker_, tp::kStrikerRadius);
  const int steps = GrazeSteps(discs_, tp::kStep);
  for (int i = 0; i < steps; ++i) {
    world_->Step(tp::kStep / static_cast<float>(steps), 8, 3);
    // Out of play at once, as a pocket does it on the table.
    for (const Pockets::Entry& entry : pockets_->entered) {
      const bool isStriker = entry.disc == static_cast<int>(pieces_.size());
      b2Body* body = isStriker ? striker_ : pieces_[static_cast<std::size_t>(entry.disc)];
      if (!body->IsEnabled()) continue;
      body->SetLinearVelocity({0.0f, 0.0f});
      body->SetAngularVelocity(0.0f);
      body->SetEnabled(false);
      if (isStriker)
        outcome_.strikerPocket = entry.pocket;
      else
        outcome_.pocket[static_cast<std::size_t>(entry.disc)] = entry.pocket;
    }
    pockets_->entered.clear();
  }
  ++outcome_.steps;
}

bool CoachTable::AtRest() const {
  auto still = [](const b2Body* body) { return !body->IsEnabled() || body->GetLinearVelocity().LengthSquared() < 1e-44f; };
  if (!still(striker_)) return false;
  return std::all_of(pieces_.begin(), pieces_.end(), still);
}

bool CoachTable::NothingCanReachAPocket() const {
  // What the moving discs can still travel, counting generously for the
  // speed a hit passes on (a striker sends a piece off up to 1.2 times as
  // fast): if even that falls short of every disc's way to a pocket, the
  // shot's pocketing is over.
  float travel = 0.0f;
  auto addTravel = [&travel](const b2Body* body) {
    if (body->IsEnabled()) travel += SlideBound(body->GetLinearVelocity().Length());
  };
  for (const b2Body* body : pieces_) addTravel(body);
  addTravel(striker_);
  travel *= 1.5f;
  auto reaches = [travel](const b2Body* body, float radius) {
    if (!body->IsEnabled()) return false;
    const b2Vec2 p = body->GetPosition();
    for (const engine::Vector3& hole : ShareClass::HolesPos) {
      const float dx = p.x - hole.x;
      const float dy = p.y - hole.y;
      if (std::sqrt(dx * dx + dy * dy) - radius - tp::kPocketSensorRadius <= travel) return true;
    }
    return false;
  };
  if (reaches(striker_, tp::kStrikerRadius)) return false;
  return std::none_of(pieces_.begin(), pieces_.end(), [&](const b2Body* body) { return reaches(body, tp::kPieceRadius); });
}

const CoachOutcome& CoachTable::Play(float strikerX, engine::Vector2 force, bool stopEarly) {
  Reset(strikerX);
  striker_->ApplyLinearImpulseToCenter(B2(force * tp::kStep), true);
  outcome_.settled = false;
  for (int i = 0; i < kMaxSteps; ++i) {
    Step();
    if (AtRest() || (stopEarly && (i & 3) == 3 && NothingCanReachAPocket())) {
      outcome_.settled = true;
      break;
    }
  }
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const b2Vec2 p = pieces_[i]->GetPosition();
    outcome_.positions[i] = {p.x, p.y};
  }
  return outcome_;
}
