#pragma once
// The game's command line:
//   carrom [--data-dir DIR] [--scene NAME] [--mode carrom|freestyle|discpool] [--level N]
//          [--seed N] [--now YYYY-MM-DDTHH:MM:SS] [--headless] [--script FILE] [--speed X]
//          [--window WxH] [--test-mode] [--realtime] [--ads on|none]
// A malformed or repeated argument is reported in one line naming it; the
// caller prints that line alone and exits with status 2.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DeviceClock.h"

namespace engine {

struct CommandLine {
  std::string dataDir;                 // empty: $CARROM_DATA_DIR or the per-user folder
  std::string scene;                   // empty: the start scene
  std::string mode;                    // "carrom", "freestyle", "discpool" or empty
  std::optional<int> level;            // 1..99
  std::optional<std::uint64_t> seed;   // fixes the random source
  std::optional<DateTime> now;         // the device clock's start
  bool headless = false;
  bool realtime = false;               // a headless run keeps to the wall clock
  std::string script;                  // script file to play
  float speed = 1.0f;                  // game-time scale
  int windowWidth = 540;
  int windowHeight = 960;
  bool testMode = false;               // the table's test tools shown from the start
  bool adsNone = false;                // --ads none: no reward video ever loads
  bool help = false;
};

struct CommandLineResult {
  CommandLine options;
  std::string error;  // empty on success
  bool Ok() const { return error.empty(); }
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
std::string CommandLineUsage();

}  // namespace engine
