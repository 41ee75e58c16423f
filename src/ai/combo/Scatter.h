#pragma once
// Spread and positional shots, which do not rely on a clean pot. Every
// piece is first classified by its surroundings (BallSituation); then come
// a push for the best-placed lonely own piece, break-out shots for own
// pieces in a cluster, shots along the cushion for own pieces lying
// against one, a plain hit on the queen, and last the fallback hit that
// makes sure the opponent always has a shot. Own pieces here are the
// black pucks and the queen, in every rule set. Pieces with one or two
// neighbours get no path of their own.

#include <vector>

#include "ai/Search.h"
#include "ai/combo/BallSituation.h"
#include "game/shot/Swing.h"

namespace AILogic {

class Scatter : public Search {
 public:
  // Centres closer than this (strictly) are neighbours: two pieces' widths.
  static constexpr float kNeighbourDistance = 1.12f;
  // A centre beyond this lies against a cushion.
  static constexpr float kCushionLine = 4.595f;

  // Filled by Classify, one entry per piece of AI::balls, in its order.
  std::vector<int> correlate;                         // number of neighbours
  std::vector<std::vector<BallSituation>> situations;  // the piece's situations
  std::vector<GoalPathPtr> paths;                     // alive only during Think()

  // Classify, the four searches, then their paths onto AI::paths followed
  // by the fallback path; the own list is dropped.
  void Think() override;

  void Classify();
  // The pieces of AI::balls (in its order) in the given situation, as of
  // the last Classify.
  std::vector<BallPtr> GetSituationBall(BallSituation situation) const;

  // At most one path: the push with the best approach angle over all own
  // lonely pieces. Also sets the isolated paths' weight for this turn.
  void IsolatedSearch();
  // A full hit towards the nearest pocket for every own piece in a cluster.
  void ClusterSearch();
  // Two shots along the cushion (one per pocket at its ends) for every own
  // piece against a cushion; abandoned when another piece is in the way.
  void SideSearch();
  // A full hit on the queen while it is on the board, outside Disc Pool.
  void QueenSearch();

  // The baseline stretch from which a striker travelling to `hitPos` would
  // meet the piece whose tangent points seen from hitPos are a and b (the
  // CircleUtils::CircleTangents_2 pair), removed from `swing`. Unlike
  // Search's blocker shadow, a piece straddling the baseline gets no
  // special case.
  void SubtractTangentShadow(engine::Vector3 hitPos, engine::Vector3 a, engine::Vector3 b, Swing& swing) const;

 private:
  bool Has(std::size_t piece, BallSituation situation) const;
};

}  // namespace AILogic
