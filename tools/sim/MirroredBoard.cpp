/*
 * Turns the pieces and both strikers half a turn on construction and restores them on destruction,
 * working directly on the static state of GameLogic and ShareClass.
 */
#include "MirroredBoard.h"

#include <utility>

#include "core/ShareClass.h"
#include "game/Ball.h"
#include "game/GameLogic.h"

namespace {

BallType OtherColour(BallType type) {
  switch (type) {
    case BallType::White: return BallType::Black;
    case BallType::Black: return BallType::White;
    default: return type;
  }
}

}  // namespace

MirroredBoard::MirroredBoard() : gap_(ShareClass::Gap), coloursTraded_(!ShareClass::IsFreestyle()) {
  std::vector<Ball*> turned(GameLogic::balls.begin(), GameLogic::balls.end());
  // The strikers too: the planner reads where its own striker stands.
  turned.push_back(GameLogic::aiCue);
  turned.push_back(GameLogic::playerCue);
  saved_.reserve(turned.size());
  for (Ball* ball : turned) {
    if (ball == nullptr) continue;
    const engine::Vector3 p = ball->LocalPosition();
    // Saved before anything changes, so the destructor can write back the stored values instead of
    // computing them.
    saved_.push_back(Saved{ball, p, ball->type});
    ball->SetLocalPosition(engine::Vector3{-p.x, -p.y, p.z});
    if (coloursTraded_) ball->type = OtherColour(ball->type);
  }
  if (coloursTraded_) std::swap(GameLogic::blackBalls, GameLogic::whiteBalls);
  ShareClass::Gap = -gap_;
}

MirroredBoard::~MirroredBoard() {
  for (const Saved& s : saved_) {
    s.ball->SetLocalPosition(s.position);
    s.ball->type = s.type;
  }
  // A second swap undoes the first. The flag was fixed at construction, so this matches what the
  // constructor did.
  if (coloursTraded_) std::swap(GameLogic::blackBalls, GameLogic::whiteBalls);
  ShareClass::Gap = gap_;
}
