/*
 * Carries the pointer through a shot: a press on the virtual cue starts the aim, holding updates
 * it, and a release either strikes or brings the slider back. `canCtrl` gates all three, and a
 * struck shot clears it. The ShotInput is borrowed, so each use goes through Shot(). InitTempSwing
 * stands apart and translates between the table's pieces and the plain positions of
 * BaselineGeometry.
 */
#include "game/shot/GameManagerBase.h"

#include <algorithm>

#include "core/EventManager.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/Node.h"
#include "game/Ball.h"
#include "game/GameLogic.h"
#include "game/TableEvents.h"
#include "game/shot/BaselineGeometry.h"
#include "game/shot/ShotInput.h"

bool GameManagerBase::canCtrl = false;
bool GameManagerBase::playerFirst = true;

namespace {
// Initialising this constant registers the reset, so the statics can be restored without a manager
// object.
const bool kResetRegistered = [] {
  engine::RegisterProcessReset("game.GameManagerBase", [] { GameManagerBase::ResetStatics(); });
  return true;
}();
}  // namespace

void GameManagerBase::ResetStatics() {
  canCtrl = false;
  playerFirst = true;
}

// The raw pointer cannot tell that its node is gone; the token can. Binding null leaves an empty
// token, which also counts as expired.
ShotInput* GameManagerBase::Shot() const { return shotLife_.expired() ? nullptr : shot_; }

void GameManagerBase::BindShotInput(ShotInput* shot) {
  shot_ = shot;
  shotLife_ = shot != nullptr ? shot->GetNode().LifeToken() : std::weak_ptr<void>{};
}

void GameManagerBase::RoutePress(engine::Vector2 canvas, bool onVirtualCue) {
  pointer = canvas;
  if (!canCtrl || !onVirtualCue) return;
  aim = true;
  OnAimBegin();
}

void GameManagerBase::RouteHeld(engine::Vector2 canvas) {
  pointer = canvas;
  if (aim && canCtrl) OnAim();
}

void GameManagerBase::RouteRelease(engine::Vector2 canvas) {
  pointer = canvas;
  if (!canCtrl) return;
  aim = false;
  OnAimEnd();
}

void GameManagerBase::OnAimBegin() {
  if (ShotInput* shot = Shot()) shot->OnAimBegin();
}

void GameManagerBase::OnAim() {
  ShotInput* shot = Shot();
  if (shot == nullptr) return;
  // Runs from the handle to the pointer, opposite to the shot, in board units. Handle (0, -3) and
  // pointer (0, -5) give direction (0, -1) and length 2.
  const engine::Vector2 v = shot->CanvasToBoard(pointer) - shot->GetVirtualCueLocalPos().XY();
  shot->Aim(v.Normalized(), v.Magnitude());
}

void GameManagerBase::OnAimEnd() {
  ShotInput* shot = Shot();
  if (shot == nullptr) return;
  // No strike leaves `canCtrl` set, so the player can aim again.
  if (!shot->Shoot()) {
    shot->ShowSlider();
    return;
  }
  // Cleared before the event, so its listeners already find control closed.
  canCtrl = false;
  OnShotStruck();
}

void GameManagerBase::OnShotStruck() { EventManager::TriggerEvent(table_events::kOverControl); }

std::vector<Ball*> GameManagerBase::InitTempSwing(engine::Vector3 pLeft, engine::Vector3 pRight,
                                                  std::vector<Ball*> resetBalls) {
  const std::vector<Ball*>& balls = GameLogic::balls;
  std::vector<engine::Vector3> positions;
  std::vector<std::size_t> reset;
  positions.reserve(balls.size());
  for (std::size_t i = 0; i < balls.size(); ++i) {
    // Positions keep the order of `balls`, so an index from PiecesToClear names the same piece in
    // both.
    positions.push_back(balls[i]->LocalPosition());
    if (std::find(resetBalls.begin(), resetBalls.end(), balls[i]) != resetBalls.end()) reset.push_back(i);
  }
  // The result begins with `reset` unchanged, so entries from reset.size() on are the added
  // pieces.
  const std::vector<std::size_t> leaving = BaselineGeometry::PiecesToClear(positions, reset, pLeft, pRight);
  // Pieces the caller already listed stay first and in its order; the new ones follow.
  for (std::size_t i = reset.size(); i < leaving.size(); ++i) resetBalls.push_back(balls[leaving[i]]);
  return resetBalls;
}
