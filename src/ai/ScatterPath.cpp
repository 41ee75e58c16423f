#include "ai/ScatterPath.h"

#include "ai/AI.h"
#include "ai/MinimumPath.h"
#include "core/ShareClass.h"
#include "engine/base/Random.h"

namespace AILogic {

ScatterPath::ScatterPath(BallPtr ball) : GoalPath(nullptr, ball, ball), item(Item::AtLocal(ball->local)) {}

float ScatterPath::TotalDistance() const { return 2.0f * engine::Vector3::Distance(hitPos, StrikerLocal()); }

std::shared_ptr<MinimumPath> MinimumPath::AddFallback() {
  const std::vector<BallPtr>& targets = ShareClass::IsFreestyle() ? AI::balls : AI::blackBalls;
  if (targets.empty()) return nullptr;
  engine::Random& random = engine::GameRandom();
  const BallPtr& piece = targets[static_cast<std::size_t>(random.Range(0, static_cast<int>(targets.size())))];
  // Off the centre towards the board's middle line and towards the
  // opponent's baseline: the side of the piece its striker comes from.
  const float dx = piece->local.x > 0.0f ? random.Range(-0.28f, 0.0f) : random.Range(0.0f, 0.28f);
  const float dy = piece->local.y > 3.5f ? random.Range(-0.28f, 0.0f) : random.Range(0.0f, 0.28f);
  auto path = std::make_shared<MinimumPath>(piece);
  path->type = PathType::Minimum;
  path->hitPos = piece->local + engine::Vector3(dx, dy, 0.0f);
  AI::paths.push_back(path);
  return path;
}

}  // namespace AILogic
