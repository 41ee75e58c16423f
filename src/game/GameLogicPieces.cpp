// The piece lists of the table and the operations that only read the board:
// rest detection and the free spot near the centre for returned pieces.

#include <cmath>
#include <limits>

#include "core/CircleUtils.h"
#include "engine/base/ProcessReset.h"
#include "game/GameLogic.h"

Striker* GameLogic::aiCue = nullptr;
Striker* GameLogic::playerCue = nullptr;
Striker* GameLogic::cue = nullptr;
Queen* GameLogic::queen = nullptr;
std::vector<Ball*> GameLogic::balls;
std::vector<Ball*> GameLogic::blackBalls;
std::vector<Ball*> GameLogic::whiteBalls;
std::vector<Hole*> GameLogic::holes;

namespace {

// A spot is free when no piece centre is closer than this.
constexpr float kClearance = 0.565f;
// Centre distance of two touching pieces.
constexpr float kPieceSpacing = 0.56f;
// The spacing a returned piece keeps from the piece it is placed against.
constexpr float kLayoutSpacing = 0.56f * 1.04f;

const bool kResetRegistered = [] {
  engine::RegisterProcessReset("game.GameLogic.pieces", [] { GameLogic::ClearLists(); });
  return true;
}();

engine::Vector2 Spot(const Ball* ball) { return ball->targetPos().XY(); }

}  // namespace

void GameLogic::ClearLists() {
  (void)kResetRegistered;
  aiCue = nullptr;
  playerCue = nullptr;
  cue = nullptr;
  queen = nullptr;
  balls.clear();
  blackBalls.clear();
  whiteBalls.clear();
  holes.clear();
}

bool GameLogic::IsAllBallStatic() {
  // The friction step sets slow pieces to exactly zero; anything that moves
  // at all is still rolling.
  constexpr float kStill = 1e-44f;
  if (cue != nullptr && cue->Velocity().SqrMagnitude() >= kStill) return false;
  for (const Ball* ball : balls)
    if (ball != nullptr && ball->Velocity().SqrMagnitude() >= kStill) return false;
  return true;
}

engine::Vector3 GameLogic::FindCloseCenterPos() {
  // Every piece counts at its reserved destination, so two pieces returned
  // one after the other (or slid off a baseline) never get the same spot.
  bool centreTaken = false;
  for (const Ball* ball : balls)
    if (ball != nullptr && Spot(ball).Magnitude() < kClearance) centreTaken = true;
  if (!centreTaken) return {};

  engine::Vector2 best;
  float bestDistance = std::numeric_limits<float>::max();
  const auto evaluate = [&](engine::Vector2 p, const Ball* skipA, const Ball* skipB) {
    for (const Ball* other : balls) {
      if (other == nullptr || other == skipA || other == skipB) continue;
      if (engine::Vector2::Distance(Spot(other), p) < kClearance) return;
    }
    if (p.Magnitude() < bestDistance) {
      bestDistance = p.Magnitude();
      best = p;
    }
  };

  for (std::size_t i = 0; i < balls.size(); ++i) {
    const Ball* a = balls[i];
    if (a == nullptr) continue;
    const engine::Vector2 pa = Spot(a);
    engine::Vector2 towardsCentre = (-pa).Normalized();
    if (towardsCentre == engine::Vector2{}) towardsCentre = {-1.0f, 0.0f};
    evaluate(pa + towardsCentre * kLayoutSpacing, nullptr, nullptr);

    for (std::size_t j = i + 1; j < balls.size(); ++j) {
      const Ball* b = balls[j];
      if (b == nullptr) continue;
      const engine::Vector2 pb = Spot(b);
      const float d = engine::Vector2::Distance(pa, pb);
      if (d <= 0.0f || d > 2.0f * kPieceSpacing) continue;
      engine::Vector2 p1;
      engine::Vector2 p2;
      if (!CircleUtils::CalculateIntersection(pa, pb, kPieceSpacing, p1, p2)) continue;
      evaluate(p1, a, b);
      if (engine::Vector2::Distance(p1, p2) > 0.00001f) evaluate(p2, a, b);
    }
  }
  return engine::Vector3(best, 0.0f);
}
