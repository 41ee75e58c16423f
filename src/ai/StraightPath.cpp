#include "ai/StraightPath.h"

#include <cmath>

#include "core/ShareClass.h"

namespace AILogic {

namespace {

// Striker and piece centres when they touch.
constexpr float kContactDistance = 0.65f;
// A line that passes the piece's centre within this much of the contact
// distance only grazes it: the table's continuous collision stops a fast
// striker three linear slops short of contact and does not count such an
// approach as a hit, and a real graze would hardly move the piece.
constexpr float kGrazeMargin = 0.015f;

}  // namespace

StraightPath::StraightPath(BallPtr ball, HolePtr targetHole) : GoalPath(std::move(targetHole), ball, ball) {}

std::string StraightPath::ToString() const {
  const BallPtr ball = HitBall();
  return "Ball:" + (ball ? std::to_string(ball->index) : std::string("-")) +
         "    Hole:" + (hole ? std::to_string(hole->index) : std::string("-"));
}

void StraightPath::Evaluate() {
  GoalPath::Evaluate();
  if (!StrikerMeetsPiece()) pv = 0.0f;
}

bool StraightPath::StrikerMeetsPiece() const {
  const BallPtr ball = HitBall();
  if (!ball) return false;
  const engine::Vector3 striker = StrikerLocal();
  const engine::Vector3 travel = hitPos - striker;
  const float length = travel.Magnitude();
  if (length < 1e-5f) return false;
  // The piece must still lie ahead at the contact position; otherwise the
  // striker's line came closest to it earlier, touching it on the wrong
  // side or not at all.
  if (engine::Vector3::Dot(travel, ball->local - hitPos) <= 0.0f) return false;
  const engine::Vector3 way = travel / length;
  const engine::Vector3 toPiece = ball->local - striker;
  const float miss = std::fabs(way.x * toPiece.y - way.y * toPiece.x);
  if (!(miss < kContactDistance - kGrazeMargin)) return false;
  // Where the striker first touches the piece: a contact position pulled
  // only part of the way out of a cushion can leave that point beyond the
  // striker's field, and the cushion turns the striker away before it.
  const float along = engine::Vector3::Dot(way, toPiece) -
                      std::sqrt(kContactDistance * kContactDistance - miss * miss);
  const engine::Vector3 touch = striker + way * along;
  return touch.x >= ShareClass::kStrikerLimitXMinBase && touch.x <= ShareClass::kStrikerLimitXMaxBase &&
         touch.y >= ShareClass::kStrikerLimitYMinBase && touch.y <= ShareClass::kStrikerLimitYMaxBase;
}

}  // namespace AILogic
