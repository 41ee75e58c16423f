#pragma once
// Kick shots: the striker bounces off a cushion first and then drives an own
// piece into a pocket. Mirrored in the cushion, the piece and the pocket are
// images and the striker aims straight at the image of the contact. Such
// shots are a rarity reserved for the high stakes.

#include <vector>

#include "ai/cushion/MirrorSearch.h"

namespace AILogic {

class CueMirror : public MirrorSearch {
 public:
  // Striker centre to piece centre at contact, in the search.
  static constexpr float kContactDistance = 0.65f;
  // The same, with a margin, for the shadows of the occlusion.
  static constexpr float kOcclusionDistance = 0.655f;
  static constexpr float kBlockDistance = 0.56f;
  // A striker travel to the cushion steeper or flatter than these slopes
  // does not come off it reliably.
  static constexpr float kMaxSlope = 10.0f;
  static constexpr float kMinSlope = 0.1f;

  // Whether the gate is closed for a draw u in [0, 1] at this stake index:
  // it opens with a probability of 0.005·(index - 1)/98, never at index 0.
  static bool GateClosedFor(float u, int pledgeIndex);
  // Whether the travel from (strikerX, 3.5) to hitPos is too steep or too
  // flat; a vertical travel counts as too steep.
  static bool TooSteepOrFlat(engine::Vector3 hitPos, float strikerX);

  // For each pocket image and each image of a Black piece: the contact
  // driving the image at the pocket image, dropped when it lies off the
  // striker's field along the cushion or when another piece or image (never
  // the target's real piece) overlaps it or lies on the way.
  void SearchPath(const std::vector<HolePair>& mirrorHoles, const std::vector<BallPtr>& mirrorBalls) override;

 protected:
  bool GateClosed() const override;
  float MirrorSum() const override { return Mirror::kKickMirrorSum; }
  float ContactDistance() const override { return kOcclusionDistance; }
  // Places every kept path's striker and abandons those whose travel is too
  // steep or too flat.
  void FinishPaths() override;
};

}  // namespace AILogic
