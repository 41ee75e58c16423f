#pragma once
// What the two cushion generators share: for each cushion in turn (Up, Down,
// Left, Right) mirror the board, search the unfolded paths, shadow the
// striker's way with every piece and image, and drop paths whose striker
// would run over a pocket, real or mirrored. The subclasses supply the
// random gate, the mirror line and the search itself.

#include <vector>

#include "ai/Ball.h"
#include "ai/HolePair.h"
#include "ai/Search.h"
#include "ai/cushion/Mirror.h"
#include "ai/cushion/MirrorPath.h"
#include "engine/base/Vector.h"

namespace AILogic {

class MirrorSearch : public Search {
 public:
  // The striker's way to the cushion must keep this far from a pocket centre.
  static constexpr float kPocketClearance = 0.7f;

  // --- alive only during Think()
  std::vector<MirrorPathPtr> basePaths;  // found for the cushion in hand
  std::vector<MirrorPathPtr> paths;      // kept this turn
  Dir dir = Dir::Up;                     // the cushion in hand

  // Gate, the four cushions, FinishPaths, then every kept path (abandoned
  // ones too) onto AI::paths; the lists are cleared at the end.
  void Think() override;

  // One cushion each: images, SearchPath, OcclusionCulling, HoleCheck, and
  // the survivors appended to `paths`.
  void MirrorUp() { MirrorCushion(Dir::Up); }
  void MirrorDown() { MirrorCushion(Dir::Down); }
  void MirrorLeft() { MirrorCushion(Dir::Left); }
  void MirrorRight() { MirrorCushion(Dir::Right); }
  void MirrorCushion(Dir cushion);

  // Fills basePaths (emptied first) for the cushion in `dir`.
  virtual void SearchPath(const std::vector<HolePair>& mirrorHoles, const std::vector<BallPtr>& mirrorBalls) = 0;

  // A copy of basePaths (the same path objects) after every mirror piece
  // has shadowed the striker's way to the contact. The contact is taken
  // afresh from the piece, without any cushion correction of the search: the
  // shadow follows the straight unfolded travel. A piece other than the
  // path's own that overlaps that contact abandons the path.
  std::vector<MirrorPathPtr> OcclusionCulling(const std::vector<BallPtr>& mirrorBalls) const;

  // Places the striker for each path (the scoring places it again) and
  // removes the paths whose striker travel passes within kPocketClearance
  // of one of `checkHoles`.
  static void HoleCheck(std::vector<MirrorPathPtr>& tempPaths, const std::vector<engine::Vector3>& checkHoles);

  void Clear();

 protected:
  // True when this turn proposes nothing of this kind.
  virtual bool GateClosed() const = 0;
  // Twice the distance of the mirror line from the board's centre.
  virtual float MirrorSum() const = 0;
  // Distance from the piece's centre to the striker's centre at contact,
  // as the occlusion takes it.
  virtual float ContactDistance() const = 0;
  // Runs after all four cushions, on `paths`.
  virtual void FinishPaths() {}
};

}  // namespace AILogic
