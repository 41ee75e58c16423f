#pragma once
// Freestyle: every piece counts for the side that pockets it, by points
// (black 10, white 20, the queen 50 once covered); the first side to reach
// the target (160, or 120 with six pieces a side) wins. Each side's
// goalList remembers what it scored, so a foul can take back the latest.

#include "game/GameLogic.h"

class FreestyleLogic : public GameLogic {
 public:
  static constexpr int kQueenScore = 50;

  // Points of a piece: Queen 50, Black 10, White 20, Cue 0.
  static int GetBallScore(BallType type);
  // What a side loses when one of its scored pieces goes back.
  static int PenaltyScore(BallType type) { return -GetBallScore(type); }
  // 120 with six pieces a side, else 160.
  static int TargetScore();

  void OnGoal(Ball* ball, Hole* hole) override;
  void OverLogic() override;

  // Returns the shot's pieces and takes back the mover's latest scored
  // piece with its points. Unlike the shared penalties it keeps the short
  // wait before the next turn.
  void Punish();
};
