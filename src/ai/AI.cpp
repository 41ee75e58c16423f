/*
 * Stores the opponent's process-wide state and fills its board snapshot. Live pieces and pockets
 * are copied into shared objects and handed to the same setter that prepared boards use, which
 * sorts the pieces into target lists and then recomputes the free baseline intervals. Paths copy
 * those intervals when constructed, so a snapshot has to be in place before any path is made.
 */
#include "ai/AI.h"

#include <utility>

#include "core/ShareClass.h"
#include "engine/base/ProcessReset.h"
#include "game/Ball.h"
#include "game/GameLogic.h"
#include "game/Hole.h"

namespace AILogic {

std::vector<BallPtr> AI::balls;
std::vector<BallPtr> AI::blackBalls;
std::vector<BallPtr> AI::whiteBalls;
std::vector<HolePtr> AI::holes;
std::vector<GoalPathPtr> AI::paths;
GoalPathPtr AI::goalPath;
Force AI::force;
float AI::angleOffset = 0.0f;
float AI::forceOffset = 1.0f;
std::string AI::name = "xxxxxx";
std::string AI::avatar;
std::string AI::frame;
int AI::level = 0;
int AI::exp = 0;
int AI::striker = 0;
int AI::puck = 1;
int AI::halo = 0;
float AI::leaveProb = 0.2f;

namespace {

// The initializer runs for its side effect: it hooks Reset into the process-wide reset during
// static initialization.
const bool kResetRegistered = [] {
  engine::RegisterProcessReset("ai.AI", [] { AI::Reset(); });
  return true;
}();

}  // namespace

void AI::TakeSnapshot() {
  std::vector<BallPtr> snapshotBalls;
  snapshotBalls.reserve(GameLogic::balls.size());
  for (const ::Ball* live : GameLogic::balls) {
    // Skipping a null entry does not renumber the rest, since each copy takes its index from the
    // live piece.
    if (live == nullptr) continue;
    snapshotBalls.push_back(std::make_shared<Ball>(*live, live->type, live->index));
  }
  std::vector<HolePtr> snapshotHoles;
  snapshotHoles.reserve(GameLogic::holes.size());
  for (const ::Hole* live : GameLogic::holes) {
    if (live == nullptr) continue;
    snapshotHoles.push_back(std::make_shared<Hole>(*live, live->index));
  }
  SetSnapshot(std::move(snapshotBalls), std::move(snapshotHoles));
}

void AI::SetSnapshot(std::vector<BallPtr> snapshotBalls, std::vector<HolePtr> snapshotHoles) {
  balls = std::move(snapshotBalls);
  holes = std::move(snapshotHoles);
  blackBalls.clear();
  whiteBalls.clear();
  // Freestyle scores any piece for either side, so every piece is a target
  // and every piece belongs to "the other side" too.
  const bool freestyle = ShareClass::IsFreestyle();
  // The lists share pointers and the queen goes into both: one black, one white and the queen give
  // two entries per list, or three each in Freestyle.
  for (const BallPtr& ball : balls) {
    if (freestyle || ball->type == BallType::Queen || ball->type == BallType::Black) blackBalls.push_back(ball);
    if (freestyle || ball->type == BallType::Queen || ball->type == BallType::White) whiteBalls.push_back(ball);
  }
  GoalPath::RebuildTemplate(balls);
}

std::vector<HolePtr> AI::BoardHoles() {
  std::vector<HolePtr> result;
  for (std::size_t i = 0; i < ShareClass::HolesPos.size(); ++i) {
    result.push_back(Hole::AtLocal(static_cast<int>(i), ShareClass::HolesPos[i]));
  }
  return result;
}

void AI::Reset() {
  (void)kResetRegistered;
  balls.clear();
  blackBalls.clear();
  whiteBalls.clear();
  holes.clear();
  paths.clear();
  goalPath.reset();
  // These values repeat the initializers at the top, so change both together.
  force = Force{};
  angleOffset = 0.0f;
  forceOffset = 1.0f;
  name = "xxxxxx";
  avatar.clear();
  frame.clear();
  level = 0;
  exp = 0;
  striker = 0;
  puck = 1;
  halo = 0;
  leaveProb = 0.2f;
  // The template belongs to GoalPath but depends on the snapshot, so it is cleared here too.
  GoalPath::swingTemplate = Swing();
}

}  // namespace AILogic
