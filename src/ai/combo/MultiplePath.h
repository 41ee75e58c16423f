#pragma once
// A combination shot: the striker drives one piece (the last of `balls`)
// into another (`balls[0]`), which goes on into the pocket. The striker's
// target is therefore not the pocket but the spot beside the goal piece
// where the struck piece must arrive to send it straight in.

#include <memory>
#include <string>
#include <vector>

#include "ai/GoalPath.h"

namespace AILogic {

class MultiplePath : public GoalPath {
 public:
  // Centre distance of two touching pieces.
  static constexpr float kPieceContact = 0.56f;

  // balls[0] enters the pocket; the last element is struck by the striker.
  std::vector<BallPtr> balls;

  MultiplePath(BallPtr ball, HolePtr targetHole);
  // A copy of another path's pieces and pocket, with a fresh swing.
  explicit MultiplePath(const MultiplePath& seed);

  void Add(BallPtr ball) { balls.push_back(std::move(ball)); }

  // The spot beside balls[0], away from the pocket, where a struck piece
  // must be when it touches balls[0] to drive it straight in.
  engine::Vector3 ContactSpot() const;

  std::string ToString() const override;
  BallPtr HitBall() const override;
  void SetHitBall(BallPtr ball) override;
  BallPtr GoalBall() const override;
  void SetGoalBall(BallPtr ball) override;
  // The pocket while there is a single piece, else the contact spot.
  Item LBOItem() const override;
  float PvAngleCoe() const override { return 0.75f; }
  // The mean of the striker's angle to the pocket line, the striker's cut
  // on the struck piece and the struck piece's cut on the goal piece.
  float Angle() const override;
  // The striker's run to the struck piece's centre, that piece's run to the
  // goal piece and the goal piece's run to the pocket.
  float TotalDistance() const override;
  // The base value, also weighted by how much the struck piece turns at
  // the goal piece.
  void Evaluate() override;
};

using MultiplePathPtr = std::shared_ptr<MultiplePath>;

}  // namespace AILogic
