#include "ai/GoalPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ai/AI.h"
#include "core/CircleUtils.h"
#include "core/ShareClass.h"
#include "core/Tool.h"
#include "engine/base/Random.h"

namespace AILogic {

namespace {

// The striker's centre line on the opponent's side.
constexpr float kBaselineY = 3.5f;
// Striker and piece centres when they touch.
constexpr float kContactDistance = 0.65f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

// Angle at `contact` between the way to `target` and the way back to a
// striker at baseline x, in degrees.
float EndAngle(engine::Vector3 target, engine::Vector3 contact, float x) {
  const engine::Vector3 toTarget(target.x - contact.x, target.y - contact.y, 0.0f);
  const engine::Vector3 toStriker(x - contact.x, kBaselineY - contact.y, 0.0f);
  return engine::Vector3::Angle(toTarget, toStriker);
}

}  // namespace

Swing GoalPath::swingTemplate;

void GoalPath::RebuildTemplate(const std::vector<BallPtr>& balls) {
  swingTemplate = Swing();
  // The segment runs well past both baseline ends so a piece near an end
  // still cuts its full width out of the baseline.
  const engine::Vector2 start(ShareClass::pLeftUp.x - 5.0f, ShareClass::pLeftUp.y);
  const engine::Vector2 end(ShareClass::pRightUp.x + 5.0f, ShareClass::pRightUp.y);
  for (const BallPtr& ball : balls) {
    engine::Vector2 p1;
    engine::Vector2 p2;
    if (CircleUtils::IntersectionPoint(start, end, ball->local.XY(), kContactDistance, p1, p2)) {
      swingTemplate.Sub(p1.x, p2.x);
    }
  }
}

GoalPath::GoalPath() : swing(&swingTemplate) {}

GoalPath::GoalPath(HolePtr targetHole, BallPtr firstBall, BallPtr pocketBall)
    : swing(&swingTemplate), hole(std::move(targetHole)), hitBall_(std::move(firstBall)),
      goalBall_(std::move(pocketBall)) {}

std::string GoalPath::ToString() const {
  std::string text = PathTypeName(type);
  if (BallPtr ball = HitBall()) text += "    Ball:" + std::to_string(ball->index);
  if (hole) text += "    Hole:" + std::to_string(hole->index);
  return text;
}

Item GoalPath::LBOItem() const { return hole ? Item(hole->pos, hole->local) : Item(); }

void GoalPath::SetSwingPos() { SetSwingPos(LBOItem().local, hitPos); }

engine::Vector3 GoalPath::StrikerLocal() const { return {swingPosX_, kBaselineY, 0.0f}; }

float GoalPath::Angle() const {
  const engine::Vector3 striker = StrikerLocal();
  return engine::Vector3::Angle(LBOItem().local - hitPos, striker - hitPos);
}

float GoalPath::TotalDistance() const {
  float distance = engine::Vector3::Distance(hitPos, StrikerLocal());
  if (hole) distance += engine::Vector3::Distance(hitPos, hole->local);
  return distance;
}

float GoalPath::GoalDistance() const {
  const BallPtr ball = HitBall();
  if (!hole || !ball) return 0.0f;
  return engine::Vector3::Distance(hole->local, ball->local);
}

void GoalPath::Evaluate() {
  const float a = Angle();
  const float d = TotalDistance();
  // Very short travel gives no room to aim; very long travel loses power
  // and accuracy.
  const float nearValue = Clamp01(Tool::RemapLimit(0.65f, 2.0f, 0.0f, 0.8f, d));
  const float farValue = Clamp01(Tool::RemapLimit(8.0f, 15.0f, 0.0f, 0.8f, d));
  const float straightness =
      Clamp01(Tool::RemapLimit(110.0f, 180.0f, 0.0f, 1.0f, a)) - Clamp01(Tool::RemapLimit(180.0f, 360.0f, 0.0f, 1.0f, a));
  pv = (nearValue - farValue - 0.4f + straightness) * Tool::RemapLimit(90.0f, 135.0f, 0.0f, 1.0f, a);
}

float GoalPath::GetForceMagnitude() const {
  return std::sqrt(TotalDistance() / 1.1f) / 0.145f * Tool::Remap(135.0f, 180.0f, 1.5f, 1.0f, Angle());
}

Force GoalPath::SetForce() {
  constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
  const engine::Vector3 offset = ShareClass::BoardOffset;
  const engine::Vector3 worldHit = hitPos + offset;
  const engine::Vector3 worldStriker = StrikerLocal() + offset;
  const engine::Vector3 travel = worldHit - worldStriker;
  // The travel vector is turned as a point about the striker, so the aim
  // error grows with the striker's distance from the board's origin as
  // well as with the angle; that is how this opponent's aim errs.
  const engine::Vector2 aim =
      CircleUtils::rotatePoint(travel.XY(), worldStriker.XY(), AI::angleOffset * kDegToRad);

  const float a = Angle();
  const BallPtr ball = HitBall();
  if (a > 120.0f && a < 160.0f && ball) {
    // A thin cut throws the piece off its line; moving the contact towards
    // the full-hit side makes up for it. Only the contact (and so the
    // power) changes: the aim above is already fixed.
    const engine::Vector3 c = LBOItem().pos - worldHit;
    const engine::Vector3 e = worldStriker - hitPos;
    const float g = c.x * e.y - c.y * e.x;
    float delta = (a - 160.0f) * (a - 160.0f) * 0.015f;
    if (g < 0.0f) delta = -delta;
    const engine::Vector2 turned = CircleUtils::rotatePoint(hitPos.XY(), ball->pos.XY(), delta * kDegToRad);
    hitPos = engine::Vector3(turned, 0.0f);
  }

  Force force;
  force.dir = engine::Vector3(aim, 0.0f).Normalized();
  force.magnitude = GetForceMagnitude();
  return force;
}

void GoalPath::SetSwingRandomPos() {
  swingPosX_ = engine::GameRandom().Range(-Swing::kHalfLength, Swing::kHalfLength);
}

void GoalPath::SetSwingPos(engine::Vector3 target, engine::Vector3 contact) {
  if (swing.lines.empty()) return;
  engine::Random& random = engine::GameRandom();

  // The striker on the line through target and contact gives a full hit.
  engine::Vector3 ideal;
  if (Tool::GetLineIntersection(ShareClass::pLeftUp, ShareClass::pRightUp, target, contact, ideal)) {
    for (const Line& line : swing.lines) {
      if (line.x1 < ideal.x && ideal.x < line.x2) {
        swingPosX_ = Tool::OffsetRandom(ideal.x, line.x1, line.x2);
        return;
      }
    }
  }

  // That spot is blocked: take the interval end closest to a full hit.
  float bestAngle = 0.0f;
  float bestX = 0.0f;
  float bestX1 = 0.0f;
  float bestX2 = 0.0f;
  bool bestIsStart = false;
  for (const Line& line : swing.lines) {
    for (const bool isStart : {true, false}) {
      const float x = isStart ? line.x1 : line.x2;
      const float angle = EndAngle(target, contact, x);
      if (angle > bestAngle) {
        bestAngle = angle;
        bestX = x;
        bestX1 = line.x1;
        bestX2 = line.x2;
        bestIsStart = isStart;
      }
    }
  }

  // Nothing blocks at the baseline's own ends, so no margin is needed there.
  if (bestX == -Swing::kHalfLength || bestX == Swing::kHalfLength) {
    swingPosX_ = bestX;
    return;
  }

  const float level = static_cast<float>(AI::level);
  const float angleLeft = EndAngle(target, contact, bestX1);
  const float angleRight = EndAngle(target, contact, bestX2);
  if (angleLeft > 160.0f && angleRight > 160.0f) {
    // A narrow gap where both ends hit nearly full: somewhere near its middle.
    const float t = random.Range(Tool::RemapLimit(1.0f, 50.0f, 0.475f, 0.4f, level),
                                 Tool::RemapLimit(1.0f, 99.0f, 0.525f, 0.6f, level));
    swingPosX_ = Lerp(bestX1, bestX2, t);
    return;
  }
  // Away from the blocking piece, into the gap.
  const float lo = Tool::RemapLimit(1.0f, 50.0f, 0.0f, 0.2f, level);
  const float hi = Tool::RemapLimit(1.0f, 50.0f, 0.1f, 0.4f, level);
  const float shift = bestIsStart ? random.Range(lo, hi) : random.Range(-hi, -lo);
  swingPosX_ = std::clamp(bestX + shift, bestX1, bestX2);
}

}  // namespace AILogic
