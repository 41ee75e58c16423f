#pragma once
// Combination shots: for every pocket and own piece that has a clear way
// in, every other piece the striker could drive into it. The pocketed
// piece is always an own one; the struck piece may be of either colour or
// the queen. Weaker opponents look for combinations more often: a level-1
// opponent in 15 % of its turns, a level-99 one practically never.

#include <vector>

#include "ai/Search.h"
#include "ai/combo/MultiplePath.h"

namespace AILogic {

class Multiple : public Search {
 public:
  std::vector<MultiplePathPtr> paths;  // alive only during Think()

  // The chance that the opponent does not look for combinations this turn.
  static float SkipChance(int level);

  // The level gate, then SearchPath, MultipleSearch and OcclusionCulling;
  // every combination (abandoned ones too) goes onto AI::paths in creation
  // order, then the own list is dropped.
  void Think() override;
  // One single-piece seed per pocket and own piece whose way into the
  // pocket is clear and whose contact spot lies on the field.
  void SearchPath();
  // Replaces the seeds by their combinations: each other piece that can be
  // driven onto a seed's contact spot along a clear line.
  void MultipleSearch();
  // Shadows every striker travel that another piece blocks; abandons a
  // combination whose striker contact another piece overlaps.
  void OcclusionCulling();
  void Clear() { paths.clear(); }
};

}  // namespace AILogic
