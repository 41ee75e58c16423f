#pragma once
// The serial numbers that tie a chest moving between the save file and the
// slot row (an award into the row, an opening out of it): each move takes
// the next number, and the row records the last one it has acted on, so a
// start after a kill can tell whether the row's half of the move was made.
// The game counts them one by one from 1 and keeps them far below the int
// limit; a number outside that range was not written by the game and tells
// nothing, so it is never trusted.

namespace chest_serial {

inline constexpr int kMax = 1'000'000'000;

// A serial the game could have written (0: none yet).
constexpr bool Trusted(long long serial) { return serial >= 0 && serial <= kMax; }

// The serial after `last`. It stays at kMax there: a serial equal to the
// row's reads as acted on, which at worst gives up a kill's recovery and
// never hands a chest out twice.
constexpr int Next(int last) { return last < 0 ? 1 : last >= kMax ? kMax : last + 1; }

}  // namespace chest_serial
