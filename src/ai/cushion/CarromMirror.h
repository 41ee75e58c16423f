#pragma once
// Bank shots: the striker drives an own piece straight at the mirror image
// of a pocket beyond a cushion, so the piece bounces once and drops in. The
// search runs only in some turns, more often for a stronger opponent.

#include <vector>

#include "ai/cushion/MirrorSearch.h"

namespace AILogic {

class CarromMirror : public MirrorSearch {
 public:
  // Striker centre to piece centre at contact, for the search and the shadows.
  static constexpr float kContactDistance = 0.65f;
  // A piece this close to the contact, or to the piece's way, blocks it.
  static constexpr float kBlockDistance = 0.56f;

  // Whether the gate is closed for a draw u in [0, 1] at this level: a
  // level-1 opponent tries bank shots in 20 % of its turns, level 99 in 80 %.
  static bool GateClosedFor(float u, int level);

  // For each pocket image and own piece (AI::blackBalls) not too near the
  // cushion: the contact driving the piece at the image, dropped when it is
  // off the field or when another piece or image (never the target's own
  // image) overlaps the contact or lies on the piece's way.
  void SearchPath(const std::vector<HolePair>& mirrorHoles, const std::vector<BallPtr>& mirrorBalls) override;

 protected:
  bool GateClosed() const override;
  float MirrorSum() const override { return Mirror::kBankMirrorSum; }
  float ContactDistance() const override { return kContactDistance; }
};

}  // namespace AILogic
