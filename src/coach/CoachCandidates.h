#pragma once
// The shots the coach tries, best guesses first: from striker spots along
// the mover's baseline, at every piece that counts for the mover towards
// every pocket it can be cut into (ghost-ball aim), at a few powers; then a
// spread of plain directions × powers for safe and breaking shots. Extra
// proposals (the geometric planner's) can be put in front by the caller.

#include <cstdint>
#include <vector>

#include "coach/CoachBoard.h"
#include "engine/base/Vector.h"

struct CoachCandidate {
  float strikerX = 0.0f;
  engine::Vector2 direction;  // unit
  float power = 0.0f;         // 0.3..1
};

// seed: shifts the striker spots by part of their spacing, so that searches
// with other seeds try other spots (the same seed, the same candidates).
std::vector<CoachCandidate> CoachCandidates(const CoachBoard& board, std::uint64_t seed = 1);

// The shots next to `around`, for refining a good one: its aim turned by
// aimStep radians either way and its power moved by powerStep either way
// (kept within 0.2..1), from the same striker spot.
std::vector<CoachCandidate> CoachNeighbours(const CoachCandidate& around, float aimStep, float powerStep);
