#include "game/table/TableWorld.h"

#include "engine/node/Node.h"
#include "game/Ball.h"
#include "game/GameLogic.h"
#include "game/Hole.h"
#include "game/table/GrazeSteps.h"
#include "game/table/TablePhysics.h"

namespace tp = table_physics;

namespace {

void AddDisc(std::vector<MovingDisc>& discs, const Ball* ball) {
  if (ball == nullptr || !ball->ColliderEnabled()) return;
  discs.push_back({ball->LocalPosition().XY(), ball->Velocity(), ball->Radius()});
}

engine::PhysicsWorldSettings TableSettings() {
  engine::PhysicsWorldSettings settings;
  // The frame is softer than the pieces: its own value must decide.
  settings.staticRestitutionWins = true;
  return settings;
}

}  // namespace

TableWorld::TableWorld() : world_(std::make_unique<engine::PhysicsWorld>(TableSettings())) { AddCushions(); }

TableWorld::~TableWorld() = default;

void TableWorld::AddCushions() {
  // The lines where a resting piece's or striker's centre meets its field
  // limit (piece ±4.815 / top 4.785, striker ±4.725 / top 4.695): a cushion
  // sits one radius beyond them. The top one is 0.03 lower, as the board is.
  const engine::Vector2 bottomLeft{-tp::kCushionX, tp::kCushionBottom};
  const engine::Vector2 bottomRight{tp::kCushionX, tp::kCushionBottom};
  const engine::Vector2 topRight{tp::kCushionX, tp::kCushionTop};
  const engine::Vector2 topLeft{-tp::kCushionX, tp::kCushionTop};
  const engine::Vector2 corners[] = {bottomLeft, bottomRight, topRight, topLeft};
  for (int i = 0; i < 4; ++i) {
    engine::EdgeDef edge;
    edge.a = corners[i];
    edge.b = corners[(i + 1) % 4];
    edge.restitution = tp::kCushionRestitution;
    edge.restitutionThreshold = tp::kRestitutionThreshold;
    edge.friction = tp::kCushionFriction;
    edge.tag = "Board";
    world_->CreateEdge(edge);
  }
}

void TableWorld::AddBody(Ball& ball) {
  engine::CircleBodyDef def;
  def.position = ball.GetNode().LocalPosition();
  def.radius = ball.Radius();
  const bool striker = ball.IsStriker();
  def.mass = striker ? tp::kStrikerMass : tp::kPieceMass;
  def.restitution = tp::kPieceRestitution;
  def.restitutionThreshold = tp::kRestitutionThreshold;
  def.friction = tp::kPieceFriction;
  def.angularDamping = tp::kAngularDamping;
  // The striker is the fastest body on the table: continuous collision
  // against the pieces too, so a hard shot never passes through one.
  def.bullet = striker;
  def.tag = striker ? "Striker" : "Puck";
  def.owner = &ball;
  def.enabled = ball.GetNode().ActiveInHierarchy();
  if (ball.rb.IsAlive()) ball.rb.Destroy();
  ball.rb = world_->CreateCircle(def);
  ball.SetSounds(&sounds_);
}

void TableWorld::AddPocket(Hole& hole) {
  engine::CircleBodyDef def;
  def.position = hole.GetNode().LocalPosition();
  def.radius = tp::kPocketSensorRadius;
  def.sensor = true;
  def.kind = engine::BodyKind::Static;
  def.tag = "Hole";
  def.owner = &hole;
  if (hole.sensor.IsAlive()) hole.sensor.Destroy();
  hole.sensor = world_->CreateCircle(def);
}

void TableWorld::FixedUpdate(float fixedDeltaTime) {
  (void)fixedDeltaTime;  // the table's step is fixed; the loop runs it every 0.02 s
  Step();
}

void TableWorld::Step() {
  for (Ball* ball : GameLogic::balls)
    if (ball != nullptr) ball->FixedExe();
  // The striker to move is slowed even while hidden after being pocketed.
  if (GameLogic::cue != nullptr) GameLogic::cue->FixedExe();
  const int steps = StepsNeeded();
  for (int i = 0; i < steps; ++i) world_->Step(tp::kStep / static_cast<float>(steps));
  time_ += tp::kStep;
  for (Ball* ball : GameLogic::balls)
    if (ball != nullptr) ball->SyncFromBody();
  if (GameLogic::cue != nullptr) GameLogic::cue->SyncFromBody();
  sounds_.Flush(time_);
}

int TableWorld::StepsNeeded() {
  // Cut the step where two discs would otherwise skim past each other.
  discs_.clear();
  for (const Ball* ball : GameLogic::balls) AddDisc(discs_, ball);
  AddDisc(discs_, GameLogic::cue);
  return GrazeSteps(discs_, tp::kStep);
}
