#pragma once
// The partial sets the pitched clips share, so every chime in the game
// sounds like it belongs to the same set of instruments.

#include <array>
#include <cmath>

#include "Dsp.h"

namespace soundgen {

// A struck coin: the inharmonic modes of a thin metal disc.
inline constexpr std::array<Partial, 5> kCoin{{
    {1.00, 1.00, 1.00}, {1.59, 0.60, 0.70}, {2.14, 0.45, 0.55}, {2.65, 0.30, 0.45}, {3.16, 0.20, 0.35}}};

// A glockenspiel bar: bright, with quickly fading upper partials.
inline constexpr std::array<Partial, 4> kBell{{{1.00, 1.00, 1.00}, {2.76, 0.35, 0.45}, {5.40, 0.15, 0.25}, {8.93, 0.06, 0.15}}};

// A soft mallet on a tuned bar: mostly fundamental, a little bar overtone.
inline constexpr std::array<Partial, 3> kMallet{{{1.00, 1.00, 1.00}, {2.00, 0.12, 0.50}, {3.98, 0.22, 0.30}}};

// Equal-tempered pitch from a MIDI note number (69 = A4 = 440 Hz).
inline double NoteHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

}  // namespace soundgen
