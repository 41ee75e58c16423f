/*
 * Gives physics tests a ready world, standard bodies and copies of events to inspect after
 * stepping. Listeners are passed as owners in the body definitions, and errors logged during a
 * test collect in the fixture.
 */
#pragma once
// Shared by the physics tests: a listener that records what it hears, and a
// fixture that captures log lines.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::testing {

struct RecordingListener : PhysicsListener {
  std::vector<Contact> enters, exits;
  std::vector<Trigger> triggerEnters, triggerExits;
  void OnCollisionEnter(const Contact& c) override { enters.push_back(c); }
  void OnCollisionExit(const Contact& c) override { exits.push_back(c); }
  void OnTriggerEnter(const Trigger& t) override { triggerEnters.push_back(t); }
  void OnTriggerExit(const Trigger& t) override { triggerExits.push_back(t); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this, so TearDown must put the previous one back before the fixture is
    // destroyed.
    previousSink_ = SetLogSink([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors.push_back(line);
    });
  }
  void TearDown() override { SetLogSink(previousSink_); }

  void StepFor(float seconds, float dt = 0.02f) {
    // A partly covered last step is run in full, so 0.05 s at 0.02 takes three steps.
    for (float t = 0.0f; t < seconds; t += dt) world.Step(dt);
  }

  PhysicsWorld world;
  std::vector<std::string> errors;

 private:
  LogSink previousSink_;
};

inline CircleBodyDef Puck(Vector2 position, PhysicsListener* owner = nullptr) {
  CircleBodyDef def;
  def.position = position;
  def.radius = 0.28f;
  def.mass = 0.0125f;
  def.tag = "Puck";
  def.owner = owner;
  return def;
}

inline EdgeDef Cushion(Vector2 a, Vector2 b, float restitution = 0.5f) {
  EdgeDef def;
  def.a = a;
  def.b = b;
  def.restitution = restitution;
  // Zero lets slow hits bounce as well.
  def.restitutionThreshold = 0.0f;
  def.tag = "Board";
  return def;
}

}  // namespace engine::testing
