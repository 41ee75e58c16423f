#include "game/table/StandardLayout.h"

#include <cmath>

namespace {

// Touching pieces are 0.56 apart; the formation leaves 4 % of air so that
// no two pieces start in contact.
constexpr float kInnerRadius = 0.56f * 1.04f;      // 0.58239996
constexpr float kOuterAxisRadius = 1.1647999f;      // twice the inner ring
constexpr float kOuterBetweenRadius = 1.0087463f;  // √3 × the inner ring

engine::Vector3 OnRing(int k, float offsetDegrees, float radius) {
  // Single precision, as the layout has always been computed: k = 0 points
  // straight at the top side.
  const float radians = (static_cast<float>(k) * 60.0f + offsetDegrees) * 0.017453292f;
  return {std::sin(radians) * radius, std::cos(radians) * radius, 0.0f};
}

}  // namespace

std::vector<BallConfig> StandardLayout(Mode mode, bool sixBall) {
  std::vector<BallConfig> layout;
  if (mode != Mode::DiscPool) layout.push_back({BallType::Queen, {}});
  for (int k = 0; k < 6; ++k)
    layout.push_back({k % 2 == 0 ? BallType::White : BallType::Black, OnRing(k, 0.0f, kInnerRadius)});
  if (!sixBall)
    for (int k = 0; k < 6; ++k) layout.push_back({BallType::Black, OnRing(k, 0.0f, kOuterAxisRadius)});
  for (int k = 0; k < 6; ++k) {
    const BallType type = !sixBall || k % 2 == 0 ? BallType::White : BallType::Black;
    layout.push_back({type, OnRing(k, 30.0f, kOuterBetweenRadius)});
  }
  return layout;
}
