// One 0.02 s table step: a tight moving cluster (the opening break) and a
// sparse board late in a match.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::BodyHandle;
using engine::CircleBodyDef;
using engine::EdgeDef;
using engine::PhysicsWorld;
using engine::Vector2;

constexpr float kCushion = 5.095f;

void AddCushions(PhysicsWorld& world) {
  const Vector2 corners[] = {{-kCushion, -kCushion}, {kCushion, -kCushion}, {kCushion, kCushion}, {-kCushion, kCushion}};
  for (int i = 0; i < 4; ++i) {
    EdgeDef edge;
    edge.a = corners[i];
    edge.b = corners[(i + 1) % 4];
    edge.restitution = 0.6f;
    edge.tag = "Board";
    world.CreateEdge(edge);
  }
}

BodyHandle AddPuck(PhysicsWorld& world, Vector2 at, Vector2 velocity) {
  CircleBodyDef def;
  def.position = at;
  def.radius = 0.28f;
  def.mass = 0.0125f;
  def.restitution = 0.6f;
  def.tag = "Puck";
  BodyHandle body = world.CreateCircle(def);
  body.SetVelocity(velocity);
  return body;
}

// Twenty pucks packed in touching rings, all moving outwards and spinning
// round, so every step has many contacts to solve.
std::unique_ptr<PhysicsWorld> Cluster() {
  auto world = std::make_unique<PhysicsWorld>();
  AddCushions(*world);
  AddPuck(*world, {0.0f, 0.0f}, {0.5f, 0.2f});
  for (int k = 0; k < 19; ++k) {
    const float ring = k < 6 ? 0.56f : (k < 12 ? 1.12f : 1.5f);
    const float angle = static_cast<float>(k) * 1.0471976f + (k >= 12 ? 0.45f : 0.0f);
    const Vector2 at{ring * std::sin(angle), ring * std::cos(angle)};
    AddPuck(*world, at, Vector2{at.y, -at.x} * 2.0f + at * 1.5f);
  }
  return world;
}

std::unique_ptr<PhysicsWorld> Sparse() {
  auto world = std::make_unique<PhysicsWorld>();
  AddCushions(*world);
  for (int k = 0; k < 5; ++k) {
    const float angle = static_cast<float>(k) * 1.2566371f;
    AddPuck(*world, {3.0f * std::sin(angle), 3.0f * std::cos(angle)}, {std::cos(angle) * 4.0f, 3.0f});
  }
  return world;
}

// A fresh world every 50 steps keeps the bodies moving instead of measuring
// a board that has come to rest.
template <std::unique_ptr<PhysicsWorld> (*Make)()>
void StepTable(benchmark::State& state) {
  auto world = Make();
  int steps = 0;
  for (auto _ : state) {
    if (++steps == 50) {
      state.PauseTiming();
      world = Make();
      steps = 0;
      state.ResumeTiming();
    }
    world->Step(0.02f);
  }
}

void BM_StepClusterOfTwenty(benchmark::State& state) { StepTable<Cluster>(state); }
void BM_StepSparseBoard(benchmark::State& state) { StepTable<Sparse>(state); }

BENCHMARK(BM_StepClusterOfTwenty);
BENCHMARK(BM_StepSparseBoard);

}  // namespace
