#pragma once
// The last stage of every clip: the same clean-up for all of them, so no
// clip can reach the game with an offset, a pop at either end, a harsh top
// or a level that clips.

#include <cstdint>
#include <vector>

#include "Dsp.h"

namespace soundgen {

struct Finish {
  double peakDb = -3.0;         // the loudest sample, in dB below full scale
  double lowPassHz = 11000.0;   // softens the top end of noise and clacks
  double fadeIn = 0.001;        // raised-cosine ramps at both ends
  double fadeOut = 0.012;
};

// The highest peak a clip may be given; leaves room for resampling and
// for the mixer's own rounding.
inline constexpr double kMaxPeakDb = -1.0;

std::vector<std::int16_t> Master(Signal signal, const Finish& finish);

}  // namespace soundgen
