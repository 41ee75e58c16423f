#pragma once
// The base of every table controller (the match, practice and the guided
// first match): who may touch the striker, the pointer routing of a drag on
// the striker handle, and the baseline clearing the turn change runs.
//
// Pointer routing: the handle's collider (VirtualCue) reports press, drag
// and release here through the ShotInput the controller is bound to
// (ShotInput::SetController). A press on the handle starts aiming only while
// canCtrl is set; a release while canCtrl is set always ends the aim, so a
// release without a drag is a refused shot that only brings the halo and
// the slider back.
//
// The default aiming is the player's (used by the match and by practice):
//   OnAimBegin  → the panel's OnAimBegin (slider hidden, power 0)
//   OnAim       → the panel's Aim with the drag from the handle
//   OnAimEnd    → Shoot; refused: the slider comes back; struck: canCtrl is
//                 cleared and OnShotStruck runs, which triggers "OverControl".
// Controllers override OnShotStruck (or the three aim hooks) when they need
// more, e.g. to stop a countdown.

#include <vector>

#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"

class Ball;
class ShotInput;

class GameManagerBase : public engine::Behaviour {
 public:
  // --- process-wide (reset by engine::ResetProcessState())
  static bool canCtrl;      // the player may move the striker and aim; false at start
  static bool playerFirst;  // the bottom side opens the match; true at start

  // A drag that started on the handle is in progress.
  bool aim = false;
  // The pointer's last position on the canvas (top-left origin, y down).
  engine::Vector2 pointer;

  // --- pointer routing, fed by the handle's collider
  void RoutePress(engine::Vector2 canvas, bool onVirtualCue);
  void RouteHeld(engine::Vector2 canvas);
  void RouteRelease(engine::Vector2 canvas);

  // --- aiming
  virtual void OnAimBegin();
  virtual void OnAim();
  virtual void OnAimEnd();
  // A shot was struck by the player (canCtrl is already false).
  virtual void OnShotStruck();

  // The panel's shot input this controller aims with (not owned).
  ShotInput* Shot() const;
  void BindShotInput(ShotInput* shot);

  // The pieces of GameLogic::balls that must leave the baseline segment from
  // pLeft to pRight (ends already extended by 5) so a striker can stand on
  // it: resetBalls plus, one at a time, the blocker nearest the centre line.
  static std::vector<Ball*> InitTempSwing(engine::Vector3 pLeft, engine::Vector3 pRight,
                                          std::vector<Ball*> resetBalls);

  static void ResetStatics();

 private:
  ShotInput* shot_ = nullptr;
  std::weak_ptr<void> shotLife_;
};
