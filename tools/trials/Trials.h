#pragma once
// Trials of the data folder with real processes: writers killed at random
// moments, two copies of the game started together, writers racing without
// the folder's lock, the real game killed in a loop of staked matches. Each
// returns how many faults it saw and prints its figures on one line.

#include <cstdint>
#include <string>

namespace trials {

struct Options {
  int rounds = 100;
  std::uint64_t seed = 1;
  std::string folder;  // an existing, empty folder
  std::string game;    // the game's binary, for the trials that run it
};

// A writer saving the preferences in a loop is killed (SIGKILL) after a
// random delay. Then the file must load, hold every save the writer had
// confirmed, and the next start on the folder must clear what was left.
int KillDuringSaves(const Options& options);

// Two copies start on one folder at once: exactly one may write, the other
// must save nothing, and the file must be the writer's, whole.
int TwoCopies(const Options& options);

// Several writers without the lock save one file at the same time, as
// copies on a file system without locks would: every save must succeed on
// its own temporary and every read in between must see a whole file.
int RacingWriters(const Options& options);

// The real game plays staked matches won through test mode, rematches and
// new stakes, and is killed (SIGKILL) at a random moment of the loop: the
// saved coins must match the wins and the pot in play exactly, and the next
// start must forfeit that pot and change nothing else.
int StakedMatches(const Options& options);

}  // namespace trials
