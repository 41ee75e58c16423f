#include "core/PathUtility.h"

#include <cmath>
#include <numbers>

#include "core/CircleUtils.h"

namespace AILogic {
namespace {

// Striker-centre field limits; the field is not symmetric in y.
constexpr float kLeft = -4.725f;
constexpr float kRight = 4.725f;
constexpr float kBottom = -4.725f;
constexpr float kTop = 4.695f;
constexpr float kOuterLimit = 5.34f;
constexpr float kContactDistance = 0.65f;
constexpr float kMaxTurn = std::numbers::pi_v<float> / 6.0f;

// Turns h about the piece by half of theta; sign chooses the side.
void TurnAbout(engine::Vector3& h, engine::Vector3 ball, float sign, float theta) {
  h = engine::Vector3(CircleUtils::rotatePoint(h.XY(), ball.XY(), sign * theta * 0.5f), 0.0f);
}

}  // namespace

bool PathUtility::ForceLimit(engine::Vector3& hitPos, engine::Vector3 ballPos) {
  engine::Vector3& h = hitPos;
  const engine::Vector3& b = ballPos;
  if (h.x < -kOuterLimit || h.x > kOuterLimit || h.y < -kOuterLimit || h.y > kOuterLimit) return true;

  if (h.y < kBottom) {
    const float theta = std::asin((kBottom - h.y) / kContactDistance);
    if (!(theta <= kMaxTurn)) return true;  // NaN: deeper than the contact distance
    TurnAbout(h, b, h.x < b.x ? -1.0f : 1.0f, theta);
  } else if (h.y > kTop) {
    const float theta = std::asin((h.y - kTop) / kContactDistance);
    if (!(theta <= kMaxTurn)) return true;  // NaN: deeper than the contact distance
    TurnAbout(h, b, h.x > b.x ? -1.0f : 1.0f, theta);
  }

  if (h.x < kLeft) {
    const float theta = std::asin((kLeft - h.x) / kContactDistance);
    if (!(theta <= kMaxTurn)) return true;  // NaN: deeper than the contact distance
    TurnAbout(h, b, h.y > b.y ? -1.0f : 1.0f, theta);
  } else if (h.x > kRight) {
    const float theta = std::asin((h.x - kRight) / kContactDistance);
    if (!(theta <= kMaxTurn)) return true;  // NaN: deeper than the contact distance
    TurnAbout(h, b, h.y < b.y ? -1.0f : 1.0f, theta);
  }
  return false;
}

}  // namespace AILogic
