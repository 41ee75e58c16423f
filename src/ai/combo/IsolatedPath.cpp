#include "ai/combo/IsolatedPath.h"

#include "ai/AI.h"
#include "core/Tool.h"
#include "data/GameData.h"
#include "engine/base/ProcessReset.h"

namespace AILogic {

float IsolatedPath::_pvAngleCoe = IsolatedPath::kDefaultPvAngleCoe;

namespace {

const bool kResetRegistered = [] {
  engine::RegisterProcessReset("ai.IsolatedPath", [] { IsolatedPath::_pvAngleCoe = IsolatedPath::kDefaultPvAngleCoe; });
  return true;
}();

// Impulse factor of a full-power shot, shared with the player's strike.
constexpr float kFullPowerImpulse = 29.0f;
// A push, not a pot: the piece only needs to move into the open.
constexpr float kPushShare = 0.7f;

}  // namespace

IsolatedPath::IsolatedPath(BallPtr ball) : ScatterPath(std::move(ball)) { (void)kResetRegistered; }

void IsolatedPath::Evaluate() { pv = Tool::Remap(0.0f, 145.0f, 0.0f, 1.0f, angle); }

Force IsolatedPath::SetForce() {
  Force force;
  force.dir = (hitPos - StrikerLocal()).Normalized();
  force.magnitude = GameData::StrikerForce(AI::striker) * kFullPowerImpulse * kPushShare;
  return force;
}

}  // namespace AILogic
