#pragma once
// How finely one physics step must be cut so that two discs whose paths
// just skim each other still touch. Box2D's continuous collision stops a
// fast body a few linear slops short of contact and counts only a deeper
// approach as a hit; its discrete step sees an overlap only where a step
// ends. A striker passing a piece closer than the two radii, but by less
// than that margin, would otherwise cross the short stretch of overlap
// between two step ends and skim past untouched.

#include <vector>

#include "engine/base/Vector.h"

struct MovingDisc {
  engine::Vector2 position;
  engine::Vector2 velocity;
  float radius = 0.0f;
};

// The number of equal sub-steps of `dt` (1 when nothing skims, at most
// kMaxGrazeSteps) after which some sub-step of every pair that will overlap
// during `dt` ends inside the overlap, judged on straight-line motion.
inline constexpr int kMaxGrazeSteps = 16;
int GrazeSteps(const std::vector<MovingDisc>& discs, float dt);
