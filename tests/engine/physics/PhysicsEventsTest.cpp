/*
 * Checks what physics listeners are told when bodies touch, overlap and part, and what they may do
 * while being told. Bodies are created with an owner, the world is stepped for a computed time,
 * and the recorded contacts and triggers are compared from both sides. Later tests destroy bodies
 * or step the world from inside a callback, where delivery has to cope with bodies vanishing
 * halfway through.
 */
#include <cmath>

#include "PhysicsTestSupport.h"

namespace engine {
namespace {

using testing::PhysicsTest;
using testing::Cushion;
using testing::Puck;
using testing::RecordingListener;

BodyHandle Pocket(PhysicsWorld& world, Vector2 at, PhysicsListener* owner) {
  CircleBodyDef def;
  def.position = at;
  def.radius = 0.3f;
  def.kind = BodyKind::Static;
  def.sensor = true;
  def.tag = "Hole";
  def.owner = owner;
  return world.CreateCircle(def);
}

TEST_F(PhysicsTest, SensorReportsEnterAndExitToBothOwners) {
  RecordingListener hole, puck;
  const BodyHandle pocket = Pocket(world, {0.0f, 0.0f}, &hole);
  const BodyHandle body = world.CreateCircle(Puck({-2.0f, 0.0f}, &puck));
  body.SetVelocity({5.0f, 0.0f});

  StepFor(0.3f);  // front edge reaches the sensor after about 0.28 s
  ASSERT_EQ(hole.triggerEnters.size(), 1u);
  EXPECT_EQ(hole.triggerEnters[0].self, pocket);
  EXPECT_EQ(hole.triggerEnters[0].other, body);
  EXPECT_EQ(hole.triggerEnters[0].otherTag, "Puck");
  EXPECT_EQ(hole.triggerEnters[0].otherOwner, &puck);
  ASSERT_EQ(puck.triggerEnters.size(), 1u);
  EXPECT_EQ(puck.triggerEnters[0].otherTag, "Hole");
  EXPECT_TRUE(hole.triggerExits.empty());
  EXPECT_TRUE(hole.enters.empty()) << "a sensor never reports a collision";
  EXPECT_NEAR(body.Velocity().x, 5.0f, 1e-4f) << "a sensor must not push";

  // The puck is clear of the sensor once its centre passes x = 0.3 + 0.28 = 0.58, which takes 2.58
  // / 5 = 0.516 s; about 0.8 s have now run.
  StepFor(0.5f);
  ASSERT_EQ(hole.triggerExits.size(), 1u);
  EXPECT_EQ(hole.triggerExits[0].other, body);
  EXPECT_EQ(puck.triggerExits.size(), 1u);
}

TEST_F(PhysicsTest, CollisionReachesBothOwnersWithImpactSpeed) {
  const float speeds[] = {1.5f, 4.0f, 12.0f};
  for (const float speed : speeds) {
    // A new world for each speed keeps earlier bodies and contacts out of the counts; it is
    // stepped directly, as StepFor drives the fixture's own world.
    PhysicsWorld table;
    RecordingListener striker, puck;
    const BodyHandle a = table.CreateCircle(Puck({-1.0f, 0.0f}, &striker));
    const BodyHandle b = table.CreateCircle(Puck({1.0f, 0.0f}, &puck));
    a.SetVelocity({speed, 0.0f});
    // Stops at the first hit. The gap is 2 - 2 * 0.28 = 1.44, so the slowest case needs 0.96 s,
    // about 48 of the 100 steps allowed.
    for (int i = 0; i < 100 && striker.enters.empty(); ++i) table.Step(0.02f);

    ASSERT_EQ(striker.enters.size(), 1u) << speed;
    ASSERT_EQ(puck.enters.size(), 1u) << speed;
    const Contact& seenByStriker = striker.enters[0];
    const Contact& seenByPuck = puck.enters[0];
    EXPECT_EQ(seenByStriker.self, a);
    EXPECT_EQ(seenByStriker.other, b);
    EXPECT_EQ(seenByStriker.otherOwner, &puck);
    EXPECT_EQ(seenByPuck.other, a);
    EXPECT_EQ(seenByPuck.otherTag, "Puck");
    // normalSpeed is the closing speed before the bounce and is the same for both sides, while the
    // normal points from self to other and so flips its sign.
    EXPECT_NEAR(seenByStriker.normalSpeed, speed, 1e-3f * speed);
    EXPECT_FLOAT_EQ(seenByPuck.normalSpeed, seenByStriker.normalSpeed);
    EXPECT_NEAR(seenByStriker.normal.x, 1.0f, 1e-4f);
    EXPECT_NEAR(seenByPuck.normal.x, -1.0f, 1e-4f);
  }
}

TEST_F(PhysicsTest, BouncingOffAnEdgeReportsTheCushion) {
  RecordingListener puck;
  world.CreateEdge(Cushion({2.0f, -3.0f}, {2.0f, 3.0f}, 0.8f));
  const BodyHandle body = world.CreateCircle(Puck({0.0f, 0.0f}, &puck));
  body.SetVelocity({3.0f, 0.0f});
  // The puck's edge meets the wall after 1.72 / 3 = 0.57 s, which leaves time to rebound at about
  // 0.8 * 3 = 2.4 and to report the exit.
  StepFor(1.0f);
  ASSERT_EQ(puck.enters.size(), 1u);
  EXPECT_EQ(puck.enters[0].otherTag, "Board");
  EXPECT_EQ(puck.enters[0].otherOwner, nullptr);
  EXPECT_NEAR(puck.enters[0].normalSpeed, 3.0f, 1e-3f);
  EXPECT_LT(body.Velocity().x, -2.0f) << "restitution 0.8 with no threshold should bounce back";
  EXPECT_EQ(puck.exits.size(), 1u);
}

// A lively puck against a soft wall: Box2D alone bounces at the livelier
// value; the world setting lets the wall decide.
TEST(PhysicsRestitution, AStaticBodysOwnValueDecidesWhenTheWorldSaysSo) {
  struct Case {
    // With false, Box2D's mixing takes the larger of 0.9 and 0.3, so 3 comes back as 2.7; with
    // true, the wall's 0.3 gives 0.9.
    bool staticWins;
    float expectedRebound;
  } cases[] = {{false, 0.9f}, {true, 0.3f}};
  for (const Case& c : cases) {
    PhysicsWorldSettings settings;
    settings.staticRestitutionWins = c.staticWins;
    PhysicsWorld world(settings);
    world.CreateEdge(Cushion({2.0f, -3.0f}, {2.0f, 3.0f}, 0.3f));
    CircleBodyDef def = Puck({0.0f, 0.0f});
    def.restitution = 0.9f;
    def.restitutionThreshold = 0.0f;
    const BodyHandle body = world.CreateCircle(def);
    body.SetVelocity({3.0f, 0.0f});
    for (int i = 0; i < 50; ++i) world.Step(0.02f);
    EXPECT_NEAR(body.Velocity().x, -3.0f * c.expectedRebound, 0.05f) << "static wins: " << c.staticWins;
  }
}

// The pocket's owner removes the pocketed piece from inside its callback,
// the way the rules do when they hear of a goal.
struct DestroyingListener : RecordingListener {
  void OnTriggerEnter(const Trigger& t) override {
    // Record first: the test needs the event as it was delivered, before the body it names is
    // destroyed.
    RecordingListener::OnTriggerEnter(t);
    t.other.Destroy();
  }
  void OnCollisionEnter(const Contact& c) override {
    RecordingListener::OnCollisionEnter(c);
    c.other.Destroy();
    c.self.Destroy();
  }
};

TEST_F(PhysicsTest, ListenerMayDestroyBodiesDuringDelivery) {
  DestroyingListener hole;
  RecordingListener puck, bystander;
  Pocket(world, {0.0f, 0.0f}, &hole);
  const BodyHandle body = world.CreateCircle(Puck({-1.0f, 0.0f}, &puck));
  body.SetVelocity({5.0f, 0.0f});
  StepFor(0.4f);
  EXPECT_FALSE(body.IsAlive());
  ASSERT_EQ(hole.triggerEnters.size(), 1u);
  // The exit caused by the destruction reaches the pocket, naming a body
  // that is gone; the destroyed puck's owner hears nothing after its end.
  ASSERT_EQ(hole.triggerExits.size(), 1u);
  EXPECT_FALSE(hole.triggerExits[0].other.IsAlive());
  EXPECT_EQ(hole.triggerExits[0].otherTag, "Puck");
  EXPECT_EQ(hole.triggerExits[0].otherOwner, nullptr);
  // At most one, not exactly one: if the pocket hears first, the puck is gone before its own
  // owner's turn.
  EXPECT_LE(puck.triggerEnters.size(), 1u);
  EXPECT_TRUE(puck.triggerExits.empty());
  EXPECT_EQ(world.BodyCount(), 1);

  // Both bodies of one contact destroyed by the first side to hear of it.
  DestroyingListener breaker;
  const BodyHandle a = world.CreateCircle(Puck({3.0f, 3.0f}, &breaker));
  const BodyHandle b = world.CreateCircle(Puck({4.0f, 3.0f}, &bystander));
  a.SetVelocity({4.0f, 0.0f});
  b.SetVelocity({-4.0f, 0.0f});
  // The gap of 1 - 0.56 = 0.44 closes at 8 units per second, so they meet after about 0.055 s.
  StepFor(0.3f);
  EXPECT_FALSE(a.IsAlive());
  EXPECT_FALSE(b.IsAlive());
  EXPECT_LE(bystander.enters.size(), 1u);
  EXPECT_TRUE(bystander.exits.empty());
  EXPECT_EQ(world.BodyCount(), 1);
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PhysicsTest, DisablingABodyEndsItsOverlapAndSteppingFromAListenerIsRefused) {
  struct SteppingListener : RecordingListener {
    PhysicsWorld* world = nullptr;
    void OnTriggerEnter(const Trigger& t) override {
      RecordingListener::OnTriggerEnter(t);
      world->Step(0.02f);
    }
  } hole;
  hole.world = &world;
  Pocket(world, {0.0f, 0.0f}, &hole);
  // Centres 0.1 apart are well within 0.3 + 0.28, so the overlap is found on the first step
  // without any motion.
  const BodyHandle body = world.CreateCircle(Puck({0.1f, 0.0f}));
  world.Step(0.02f);
  ASSERT_EQ(hole.triggerEnters.size(), 1u);
  // Checked before the body is enabled again, because the second enter makes the listener call
  // Step once more. The refused call must not stop the outer step from delivering.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Step called from a physics listener"), std::string::npos);

  body.SetEnabled(false);
  world.Step(0.02f);
  EXPECT_EQ(hole.triggerExits.size(), 1u);
  body.SetEnabled(true);
  world.Step(0.02f);
  EXPECT_EQ(hole.triggerEnters.size(), 2u);
}

}  // namespace
}  // namespace engine
