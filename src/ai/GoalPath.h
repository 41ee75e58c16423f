#pragma once
// One shot the opponent could play: where its striker stands on its
// baseline (y = 3.5), where the striker's centre must be when it touches
// the first piece (`hitPos`), and what that piece is sent towards. Every
// kind of path derives from this; the base carries the scoring, the
// striker placement and the force that all kinds share.
//
// Paths live for one opponent turn. Their fields are filled in this order:
// the generator (type, pieces, pocket, hitPos, swing shadows, abandon), the
// scoring (SwingPosX, pv), then SetForce for the chosen path only.
//
// Subclasses that override SetSwingPos() hide the two non-virtual overloads
// by C++'s name lookup; add `using GoalPath::SetSwingPos;` to keep them.

#include <memory>
#include <string>
#include <vector>

#include "ai/Ball.h"
#include "ai/Hole.h"
#include "ai/Item.h"
#include "ai/PathType.h"
#include "core/Force.h"
#include "engine/base/Vector.h"
#include "game/shot/Swing.h"

namespace AILogic {

class GoalPath {
 public:
  // The baseline intervals free of pieces (the specification's `template`,
  // a keyword in C++). Rebuilt at every opponent turn before any path is
  // made; every new path starts from a copy of it.
  static Swing swingTemplate;
  // Rebuilds swingTemplate for the pieces given: the whole baseline minus,
  // for each piece, the stretch where a striker centre would come within
  // 0.65 of it.
  static void RebuildTemplate(const std::vector<BallPtr>& balls);

  // --- set by the generator
  PathType type = PathType::Straight;
  Swing swing;              // free striker positions for this path
  engine::Vector3 hitPos;   // striker centre at contact with the first piece
  HolePtr hole;             // target pocket (an image for cushion shots); null for spread shots
  float pv = 0.0f;          // value, 0 until scored
  bool abandon = false;     // must not be played

  GoalPath();
  GoalPath(HolePtr targetHole, BallPtr firstBall, BallPtr pocketBall);
  virtual ~GoalPath() = default;

  // --- virtual operations, in the order the specification gives
  virtual std::string ToString() const;
  // The first piece the striker strikes (null for the opening shot's path).
  virtual BallPtr HitBall() const { return hitBall_; }
  virtual void SetHitBall(BallPtr ball) { hitBall_ = std::move(ball); }
  // The piece that is to enter the pocket.
  virtual BallPtr GoalBall() const { return goalBall_; }
  virtual void SetGoalBall(BallPtr ball) { goalBall_ = std::move(ball); }
  // The item the first piece is sent towards: the pocket here. A default
  // (zero) item when there is no pocket.
  virtual Item LBOItem() const;
  // Weight applied to pv after scoring.
  virtual float PvAngleCoe() const { return 1.0f; }
  // Chooses SwingPosX: the placement below, towards LBOItem().local.
  virtual void SetSwingPos();
  // Degrees at hitPos between the target item and the striker: 180 is a
  // full straight hit, smaller is a thinner cut.
  virtual float Angle() const;
  // Striker's travel to hitPos plus hitPos to the pocket.
  virtual float TotalDistance() const;
  // The pocketed piece's distance to the pocket.
  virtual float GoalDistance() const;
  // Sets pv from Angle() and TotalDistance().
  virtual void Evaluate();
  // The shot to play, with this turn's aim error (AI::angleOffset). Thin
  // cuts move hitPos (not the aim) as a correction.
  virtual Force SetForce();

  // --- striker placement
  void SetSwingRandomPos();
  void SetSwingPos(float x) { swingPosX_ = x; }
  // Places the striker for sending a piece from hitPos towards `target`
  // (board-local): on the straight line when it is free, else at the
  // interval end giving the straightest hit, moved into the gap by a margin
  // that depends on AI::level. Does nothing when swing has no interval.
  void SetSwingPos(engine::Vector3 target, engine::Vector3 contact);
  float SwingPosX() const { return swingPosX_; }
  // (SwingPosX, 3.5, 0): the striker on the baseline, board-local.
  engine::Vector3 StrikerLocal() const;

  // Impulse for this path: grows with the travel and, unclamped, for thin cuts.
  float GetForceMagnitude() const;

 protected:
  BallPtr hitBall_;
  BallPtr goalBall_;

 private:
  float swingPosX_ = 0.0f;
};

using GoalPathPtr = std::shared_ptr<GoalPath>;

}  // namespace AILogic
