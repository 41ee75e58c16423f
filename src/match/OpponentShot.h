#pragma once
// Where the match meets the opponent's record: the strike of the plan the
// opponent has just requested ("AISwing" reads it from AI's statics), and
// the opponent's curve asset easing the playback's motions.

#include "match/AISwingPlayback.h"

namespace opponent_shot {

// The strike of the turn the opponent planned last: its striker spot, aim
// error, power factor and the clamped impulse.
AISwingShot Current();
// Points AISwingPlayback's easing at the opponent's curve asset.
void UseCurveAsset();

}  // namespace opponent_shot
