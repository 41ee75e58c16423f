/*
 * Turns a chosen shot into the named waits, durations, angles and powers of a swing request.
 * TurnRequest() starts with the think time, may add a feint towards the runner-up, and ends with
 * the real aim and strike. OpeningRequest() fills in a shorter set without any feint. Timings are
 * drawn from the shared game generator, so equal shots get different requests.
 */
#include "ai/decision/SwingSchedule.h"

#include <algorithm>

#include "ai/combo/MultiplePath.h"
#include "ai/cushion/MirrorPath.h"
#include "ai/decision/AnimationCurveScriptableObject.h"
#include "engine/base/Random.h"

namespace AILogic {

namespace {

constexpr float kFullPowerImpulse = 29.0f;  // the impulse factor of a full-power shot
constexpr float kFeintChance = 0.2f;

// I(3, 8): a hesitation of a few whole seconds.
float LongPause() { return static_cast<float>(engine::GameRandom().Range(3, 8)); }

}  // namespace

bool SwingSchedule::FeintSlideAllowed(std::size_t pathCount, float chosenPv, float draw) {
  return pathCount >= 2 && chosenPv < 1.0f && draw < kFeintChance;
}

// Stricter than the slide's limit of 1: a shot worth 0.8 may get a feint slide but never a feint
// aim.
bool SwingSchedule::FeintAimAllowed(std::size_t pathCount, float chosenPv, float draw) {
  return pathCount >= 2 && chosenPv < 0.75f && draw < kFeintChance;
}

// Angle() carries no sign, so x supplies it: a vector pointing right gives -90, one pointing left
// gives 90.
float SwingSchedule::SignedAngleFromUp(engine::Vector3 v) {
  const float angle = engine::Vector3::Angle({0.0f, 1.0f, 0.0f}, v);
  return v.x > 0.0f ? -angle : angle;
}

// The two rare pauses are drawn independently and can add up: 3 to 7 seconds, and far more rarely
// 15 to 29.
float SwingSchedule::ThinkTime() {
  auto& random = engine::GameRandom();
  float t = AnimationCurveScriptableObject::Get().thinkCurve.Evaluate(random.Range(1.5f, 3.0f));
  if (random.Value() < 0.005f) t += LongPause();
  if (random.Value() < 0.0005f) t += static_cast<float>(random.Range(15, 30));
  return t;
}

// A magnitude of 21.75 shows as 0.75. Anything below 14.5 still shows as half power, and anything
// above 29 as full.
float SwingSchedule::ShownPower(const GoalPath& path) {
  return std::clamp(path.GetForceMagnitude() / kFullPowerImpulse, 0.5f, 1.0f);
}

EventArgs SwingSchedule::OpeningRequest(engine::Vector3 dir) {
  auto& random = engine::GameRandom();
  EventArgs request;
  request.Set("waitTime1", random.Range(1.5f, 4.0f));
  request.Set("duration3", random.Range(0.75f, 2.0f));
  request.Set("angle2", SignedAngleFromUp(dir));
  request.Set("waitTime4", random.Range(0.1f, 0.4f));
  const float r = random.Range(1.25f, 3.0f);
  request.Set("duration4", r);
  request.Set("duration5", r + random.Range(0.5f, 1.5f));
  request.Set("force2", 1.0f);
  return request;
}

EventArgs SwingSchedule::TurnRequest(const GoalPath& chosen, const Force& force, const GoalPath* runnerUp) {
  auto& random = engine::GameRandom();
  // The count reaches 2 only with a runner-up, so the feint branches below can dereference it
  // without a null check.
  const std::size_t pathCount = runnerUp != nullptr ? 2 : 1;
  EventArgs request;
  request.Set("waitTime1", ThinkTime());

  if (FeintSlideAllowed(pathCount, chosen.pv, random.Value())) {
    request.Set("x", runnerUp->SwingPosX());
    request.Set("duration1", random.Range(0.75f, 1.5f));
    // Stored as waitTime2 only after the branches, so that a long hesitation is included.
    float pause = random.Range(0.1f, 0.4f);
    if (random.Value() < 0.003f) {
      // A long hesitation after the slide takes the place of the feint aim.
      pause += LongPause();
    } else if (FeintAimAllowed(pathCount, chosen.pv, random.Value())) {
      request.Set("angle1", SignedAngleFromUp(runnerUp->hitPos - runnerUp->StrikerLocal()));
      request.Set("offset1", random.Range(-10.0f, 10.0f));
      request.Set("duration2", random.Range(0.75f, 2.5f));
      request.Set("force1", ShownPower(*runnerUp));
      float aimPause = random.Range(0.0f, 3.0f);
      if (random.Value() < 0.005f) aimPause += LongPause();
      request.Set("waitTime3", aimPause);
    }
    request.Set("waitTime2", pause);
  }

  request.Set("duration3", random.Range(0.75f, 2.0f));
  request.Set("angle2", SignedAngleFromUp(force.dir));
  // Harder shots get a longer look before the strike.
  float r = random.Range(1.5f, 3.5f);
  // A mirror path raises the look from 1.5 to 3.5 seconds to between 3.5 and 5.5.
  if (dynamic_cast<const MirrorPath*>(&chosen) != nullptr) r += 2.0f;
  if (dynamic_cast<const MultiplePath*>(&chosen) != nullptr) r += 1.0f;
  const float q = random.Range(0.5f, 1.0f);
  request.Set("waitTime4", random.Range(0.1f, 0.25f));
  request.Set("duration4", r);
  // Always longer than duration4, by 0.5 to 1.
  request.Set("duration5", r + q);
  request.Set("force2", ShownPower(chosen));
  return request;
}

}  // namespace AILogic
