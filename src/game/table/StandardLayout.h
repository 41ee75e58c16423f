#pragma once
// The start formations: the queen in the centre (not in Disc Pool), a ring
// of six around it and twelve more outside (six in the six-piece game).

#include <vector>

#include "core/GameTypes.h"
#include "game/BallConfig.h"

// The formation for a mode, in creation order: queen, inner ring, outer ring
// on the axes, outer ring between them.
std::vector<BallConfig> StandardLayout(Mode mode, bool sixBall);
