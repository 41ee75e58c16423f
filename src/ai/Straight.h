#pragma once
// Direct shots: for every pocket and own piece, a striker contact that
// drives the piece straight in, dropped when the contact is off the field
// or the piece's way is blocked, abandoned when another piece overlaps the
// contact, and shadowed on the baseline by every piece in the striker's way.

#include <memory>
#include <vector>

#include "ai/Search.h"
#include "ai/StraightPath.h"

namespace AILogic {

class Straight : public Search {
 public:
  std::vector<std::shared_ptr<StraightPath>> paths;  // alive only during Think()

  // SearchPath, OcclusionCulling, then every path (abandoned ones too) onto
  // AI::paths in creation order.
  void Think() override;
  void SearchPath();
  void OcclusionCulling();
};

}  // namespace AILogic
