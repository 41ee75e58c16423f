/*
 * Answers read-only questions about the bodies: which ones a circle overlaps, and whether the
 * dynamic ones have stopped. OverlapCircle first collects candidates by bounding box, then tests
 * the exact circle or edge and returns handles. Disabled bodies are not found, while sensors are.
 */
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

float SquaredDistanceToSegment(b2Vec2 p, b2Vec2 a, b2Vec2 b) {
  const b2Vec2 ab = b - a;
  const float lengthSquared = b2Dot(ab, ab);
  // The clamp keeps the closest point on the segment: for a (0,0), b (4,0) and p (5,3), t is
  // 20/16, cut to 1, so the squared distance is 10. A zero length falls back to a.
  float t = lengthSquared > 0.0f ? b2Dot(p - a, ab) / lengthSquared : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  const b2Vec2 closest = a + t * ab;
  return b2DistanceSquared(p, closest);
}

// Collects the fixtures whose boxes meet the query box; the exact shape
// test follows in OverlapCircle.
class BoxQuery final : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* fixture) override {
    fixtures.push_back(fixture);
    // Returning false would end the query at the first fixture.
    return true;
  }
  std::vector<b2Fixture*> fixtures;
};

}  // namespace

std::vector<BodyHandle> PhysicsWorld::OverlapCircle(Vector2 center, float radius, std::string_view tagFilter) const {
  std::vector<BodyHandle> found;
  if (radius < 0.0f) return found;
  const b2Vec2 c(center.x, center.y);
  BoxQuery query;
  b2AABB box;
  box.lowerBound = c - b2Vec2(radius, radius);
  box.upperBound = c + b2Vec2(radius, radius);
  world_->QueryAABB(&query, box);
  for (b2Fixture* fixture : query.fixtures) {
    const auto index = static_cast<std::uint32_t>(fixture->GetBody()->GetUserData().pointer);
    const Slot& slot = slots_[index];
    if (!tagFilter.empty() && slot.tag != tagFilter) continue;
    const b2Shape* shape = fixture->GetShape();
    bool overlaps = false;
    if (shape->GetType() == b2Shape::e_circle) {
      // Radii 0.5 and 0.3 reach 0.8; circles that just touch do not count.
      const float reach = radius + slot.radius;
      overlaps = b2DistanceSquared(c, slot.body->GetPosition()) < reach * reach;
    } else if (shape->GetType() == b2Shape::e_edge) {
      const auto* edge = static_cast<const b2EdgeShape*>(shape);
      const b2Transform& xf = slot.body->GetTransform();
      overlaps = SquaredDistanceToSegment(c, b2Mul(xf, edge->m_vertex1), b2Mul(xf, edge->m_vertex2)) < radius * radius;
    }
    if (overlaps) found.push_back(HandleOf(index));
  }
  return found;
}

bool PhysicsWorld::AllAtRest(float speedThreshold) const {
  const float limit = speedThreshold * speedThreshold;
  for (const Slot& slot : slots_) {
    // Spin is not tested, and a world without enabled dynamic bodies is at rest.
    if (slot.body == nullptr || slot.body->GetType() != b2_dynamicBody || !slot.body->IsEnabled()) continue;
    if (slot.body->GetLinearVelocity().LengthSquared() > limit) return false;
  }
  return true;
}

}  // namespace engine
