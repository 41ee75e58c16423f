#pragma once
// What every start of the game runs before its first scene, whichever scene
// that is: the splash on a normal start, or the table a command line opens
// straight away. The services the screens rely on (the player's data and
// its daily reset, the match counting, the analytics back end and its
// network report) are started here once, so a start that skips the splash
// plays under the same conditions as one that passes it.

#include <optional>

#include "core/GameTypes.h"

struct StartUpOptions {
  std::optional<Mode> mode;  // a table opened straight away plays this rule set
  std::optional<int> level;  // the opponent's level; 1 when none is given
  bool testMode = false;     // the table's test tools shown from the start
  // The start opens a table at once (no matching before it): its opponent
  // is made up here, as matching makes one, at `level` or level 1.
  bool tableFirst = false;
};

class StartUp {
 public:
  StartUp() = delete;

  // Runs the start-up once per process: a later call (the splash's own, a
  // scene reloaded) changes nothing.
  static void Run(const StartUpOptions& options = {});
  static bool Done();
  // True when this start found no "FirstEnterGame" mark: the player has not
  // entered the game before, so the splash goes on to the tutorial.
  static bool FirstEntry();
};
