/*
 * Checks bodies and the world directly: forces, fast motion, handle lifetime, refused definitions,
 * overlap queries and the rest test. Much of it reads state straight after a call without
 * stepping, so those calls have to take effect at once. Misuse is judged by counting the errors
 * that the fixture collects, which makes both a missing and a surplus log line a failure.
 */
#include <cmath>
#include <limits>

#include "PhysicsTestSupport.h"

namespace engine {
namespace {

using testing::PhysicsTest;
using testing::Cushion;
using testing::Puck;

TEST_F(PhysicsTest, OneStepForceChangesVelocityByForceTimesStepOverMass) {
  struct Case {
    float mass;
    Vector2 force;
  } cases[] = {{0.0125f, {0.0f, 29.0f}}, {0.025f, {-12.5f, 7.0f}}, {0.03f, {3.0f, -40.0f}}, {2.0f, {100.0f, 0.0f}}};
  float x = -4.0f;
  for (const auto& c : cases) {
    CircleBodyDef def = Puck({x, 0.0f});
    x += 2.0f;
    def.mass = c.mass;
    const BodyHandle body = world.CreateCircle(def);
    body.SetVelocity({0.5f, -0.25f});
    EXPECT_FLOAT_EQ(body.Mass(), c.mass);
    body.AddForceOneStep(c.force, 0.02f);
    // No step is run: the velocity must change within the call itself. For the first case y
    // becomes -0.25 + 29 * 0.02 / 0.0125 = 46.15.
    const Vector2 expected = Vector2{0.5f, -0.25f} + c.force * 0.02f / c.mass;
    EXPECT_NEAR(body.Velocity().x, expected.x, 1e-5f * std::fabs(expected.x) + 1e-6f) << "mass " << c.mass;
    EXPECT_NEAR(body.Velocity().y, expected.y, 1e-5f * std::fabs(expected.y) + 1e-6f) << "mass " << c.mass;
    // Freezing the rotation makes Box2D recompute the mass; it must stay exact.
    body.SetFixedRotation(true);
    EXPECT_FLOAT_EQ(body.Mass(), c.mass);
  }
}

// The striker leaves the baseline at up to about 60 units per second; at
// 0.02 s a step it moves 1.2 per step, four times its own diameter.
TEST_F(PhysicsTest, FastStrikerDoesNotTunnelThroughCushion) {
  const float cushion = 5.095f;
  world.CreateEdge(Cushion({cushion, -6.0f}, {cushion, 6.0f}));
  world.CreateEdge(Cushion({-6.0f, cushion}, {6.0f, cushion}));
  const Vector2 directions[] = {{1.0f, 0.0f}, {0.8f, 0.6f}, {0.6f, 0.8f}, {0.0f, 1.0f}, {0.99f, 0.14f}};
  for (const Vector2 direction : directions) {
    // Starts at the same spot for each direction, so the previous striker has to be destroyed
    // before the next is created.
    CircleBodyDef def;
    def.position = {0.0f, -3.5f};
    def.radius = 0.37f;
    def.mass = 0.025f;
    def.bullet = true;
    def.restitution = 0.5f;
    const BodyHandle striker = world.CreateCircle(def);
    striker.SetVelocity(direction.Normalized() * 60.0f);
    // Checked after each step, so a failure shows up at the step that crossed the line. Going
    // straight right, the striker has 5.095 - 0.37 = 4.725 to travel and reaches the cushion
    // during the fourth step.
    for (int i = 0; i < 30; ++i) {
      world.Step(0.02f);
      ASSERT_LT(striker.Position().x, cushion) << "direction " << direction.x << "," << direction.y;
      ASSERT_LT(striker.Position().y, cushion) << "direction " << direction.x << "," << direction.y;
    }
    striker.Destroy();
  }
}

TEST_F(PhysicsTest, HandleGoesStaleAfterDestroyAndStaysStaleWhenSlotIsReused) {
  const BodyHandle first = world.CreateCircle(Puck({1.0f, 2.0f}));
  ASSERT_TRUE(first.IsAlive());
  EXPECT_EQ(first.Tag(), "Puck");
  world.DestroyBody(first);
  EXPECT_FALSE(first.IsAlive());
  EXPECT_EQ(world.BodyCount(), 0);

  const BodyHandle second = world.CreateCircle(Puck({3.0f, 4.0f}));
  EXPECT_TRUE(second.IsAlive());
  EXPECT_FALSE(first.IsAlive());
  EXPECT_NE(first, second);
  EXPECT_TRUE(errors.empty());

  // Misuse is reported and answered with safe values, never with the new body.
  EXPECT_EQ(first.Position(), Vector2{});
  first.SetVelocity({1.0f, 1.0f});
  EXPECT_EQ(first.Tag(), "");
  EXPECT_EQ(errors.size(), 3u);
  EXPECT_EQ(second.Velocity(), Vector2{});
  // A NaN would spread through the solver; it is refused instead.
  second.SetVelocity({std::nanf(""), 0.0f});
  second.AddForceOneStep({1.0f, std::numeric_limits<float>::infinity()}, 0.02f);
  EXPECT_EQ(errors.size(), 5u);
  EXPECT_EQ(second.Velocity(), Vector2{});
  first.Destroy();  // destroying twice is harmless and silent
  EXPECT_EQ(world.BodyCount(), 1);
}

TEST_F(PhysicsTest, HandleOutlivingItsWorldIsStale) {
  BodyHandle body;
  EXPECT_FALSE(body.IsAlive());
  {
    PhysicsWorld table;
    body = table.CreateCircle(Puck({0.0f, 0.0f}));
    EXPECT_EQ(body.World(), &table);
  }
  EXPECT_FALSE(body.IsAlive());
  // The one error expected at the end comes from this read; IsAlive and Destroy on a dead handle
  // log nothing.
  EXPECT_EQ(body.Mass(), 0.0f);
  body.Destroy();
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(PhysicsTest, InvalidDefinitionsAreRefusedWithAReason) {
  struct Case {
    const char* name;
    void (*spoil)(CircleBodyDef&);
    const char* reason;
  } cases[] = {
      {"zero radius", [](CircleBodyDef& d) { d.radius = 0.0f; }, "radius"},
      {"negative mass", [](CircleBodyDef& d) { d.mass = -1.0f; }, "mass"},
      {"bouncier than 1", [](CircleBodyDef& d) { d.restitution = 1.5f; }, "restitution"},
      {"nan position", [](CircleBodyDef& d) { d.position.x = std::nanf(""); }, "position"},
      {"negative friction", [](CircleBodyDef& d) { d.friction = -0.1f; }, "friction"},
  };
  for (const auto& c : cases) {
    // Cleared for each case so that exactly one error, naming the spoiled field, belongs to this
    // definition.
    errors.clear();
    CircleBodyDef def = Puck({0.0f, 0.0f});
    c.spoil(def);
    EXPECT_FALSE(world.CreateCircle(def).IsAlive()) << c.name;
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
  }
  CircleBodyDef pocket = Puck({0.0f, 0.0f});
  pocket.kind = BodyKind::Static;
  pocket.mass = 0.0f;  // mass means nothing for a static body
  EXPECT_TRUE(world.CreateCircle(pocket).IsAlive());
  // An edge whose ends coincide has no length and is refused. The count of 1 below also shows that
  // refused definitions leave no body behind.
  EXPECT_FALSE(world.CreateEdge(Cushion({1.0f, 1.0f}, {1.0f, 1.0f})).IsAlive());
  EXPECT_EQ(world.BodyCount(), 1);
}

TEST_F(PhysicsTest, OverlapCircleFindsFreeSpotsByShapeAndTag) {
  const BodyHandle a = world.CreateCircle(Puck({0.0f, 0.0f}));
  const BodyHandle b = world.CreateCircle(Puck({1.0f, 0.0f}));
  CircleBodyDef strikerDef = Puck({0.0f, 2.0f});
  strikerDef.tag = "Striker";
  strikerDef.radius = 0.37f;
  const BodyHandle striker = world.CreateCircle(strikerDef);
  const BodyHandle cushion = world.CreateEdge(Cushion({-5.0f, -1.0f}, {5.0f, -1.0f}));

  // A circle is found when the distance between centres is less than the sum of the radii. From
  // (0.5, 0) both pucks are 0.5 away: 0.3 + 0.28 = 0.58 reaches them, 0.22 + 0.28 = 0.5 does not.
  // From (0, 1) with 0.8, both the puck and the striker at distance 1 are in reach, so the tag
  // decides.
  struct Case {
    Vector2 center;
    float radius;
    const char* tag;
    std::vector<BodyHandle> expected;
  } cases[] = {
      {{0.5f, 0.0f}, 0.0f, "", {}},  // a point between two pucks
      {{0.1f, 0.1f}, 0.0f, "", {a}},
      {{0.5f, 0.0f}, 0.3f, "", {a, b}},
      {{0.5f, 0.0f}, 0.22f, "", {}},  // exactly touching both: still free
      {{0.0f, 1.0f}, 0.8f, "Puck", {a}},
      {{0.0f, 1.0f}, 0.8f, "Striker", {striker}},
      {{3.0f, -0.9f}, 0.2f, "", {cushion}},
      {{3.0f, -0.5f}, 0.2f, "", {}},
  };
  for (const auto& c : cases) {
    auto found = world.OverlapCircle(c.center, c.radius, c.tag);
    // Equal size plus finding each expected body compares the results as sets, without fixing
    // their order.
    EXPECT_EQ(found.size(), c.expected.size()) << c.center.x << "," << c.center.y << " r " << c.radius;
    for (const auto& body : c.expected) EXPECT_NE(std::find(found.begin(), found.end(), body), found.end());
  }
  b.SetEnabled(false);
  EXPECT_EQ(world.OverlapPoint({1.0f, 0.0f}).size(), 0u);
}

TEST_F(PhysicsTest, AllAtRestLooksOnlyAtEnabledMovingBodies) {
  const BodyHandle a = world.CreateCircle(Puck({0.0f, 0.0f}));
  const BodyHandle b = world.CreateCircle(Puck({2.0f, 0.0f}));
  EXPECT_TRUE(world.AllAtRest());
  a.SetVelocity({0.0f, 0.05f});
  EXPECT_FALSE(world.AllAtRest());
  // The argument is the speed still counted as rest: 0.05 is moving by default but at rest under
  // 0.1.
  EXPECT_TRUE(world.AllAtRest(0.1f));
  a.SetEnabled(false);  // a pocketed, hidden striker does not hold up the turn
  EXPECT_TRUE(world.AllAtRest());
  // With a still disabled, b alone must be enough to report motion.
  b.SetVelocity({1.0f, 0.0f});
  EXPECT_FALSE(world.AllAtRest());
}

}  // namespace
}  // namespace engine
