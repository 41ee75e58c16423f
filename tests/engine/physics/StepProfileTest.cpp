// Box2D's step profiler is silenced in every build of ours: reading the clock
// for it cost a third to a half of each step, and nothing reads the figures.

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

b2Body* AddDisc(b2World& world, b2Vec2 at, b2Vec2 velocity, bool bullet) {
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.position = at;
  def.linearVelocity = velocity;
  def.bullet = bullet;
  b2Body* body = world.CreateBody(&def);
  b2CircleShape circle;
  circle.m_radius = 0.28f;
  b2FixtureDef fixture;
  fixture.shape = &circle;
  fixture.density = 1.0f;
  fixture.restitution = 0.8f;
  body->CreateFixture(&fixture);
  return body;
}

// A striker driven at full speed into a packed cluster inside four cushions:
// broad phase, contacts, the solver and continuous collision all run, and the
// clock would be read in every one of them.
TEST(StepProfile, ReadsZeroAfterEveryStep) {
  b2World world(b2Vec2(0.0f, 0.0f));
  b2BodyDef frameDef;
  b2Body* frame = world.CreateBody(&frameDef);
  const float c = 5.095f;
  const b2Vec2 corners[] = {{-c, -c}, {c, -c}, {c, c}, {-c, c}};
  for (int i = 0; i < 4; ++i) {
    b2EdgeShape edge;
    edge.SetTwoSided(corners[i], corners[(i + 1) % 4]);
    frame->CreateFixture(&edge, 0.0f);
  }
  for (int k = 0; k < 19; ++k) {
    const float ring = k == 0 ? 0.0f : (k < 7 ? 0.56f : 1.12f);
    const float angle = static_cast<float>(k) * 1.0471976f;
    AddDisc(world, {ring * std::sin(angle), ring * std::cos(angle)}, {0.0f, 0.0f}, false);
  }
  b2Body* striker = AddDisc(world, {0.0f, -3.5f}, {0.0f, 60.0f}, true);

  int touching = 0;
  for (int step = 0; step < 100; ++step) {
    world.Step(0.02f, 8, 3);
    for (const b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext())
      touching += contact->IsTouching() ? 1 : 0;
    const b2Profile& p = world.GetProfile();
    const float figures[] = {p.step, p.collide, p.solve, p.solveInit, p.solveVelocity, p.solvePosition, p.broadphase,
                             p.solveTOI};
    for (const float ms : figures) ASSERT_EQ(ms, 0.0f) << "step " << step;
  }
  EXPECT_GT(touching, 100);
  EXPECT_GT(striker->GetPosition().y, -3.0f);
}

}  // namespace
